#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The window as a screen reader hears it: listens on AT-SPI, as Orca does, for what the program presents
whatever has the focus, while it plays as a blind player would. Enter in the vowels' guess box must present
Check's line and that box's verdict; a press of "Solve it!" must present the fillings; New Puzzle, from the Game
menu, what the new puzzle asks for; and three Hints in a row, first what the statement holds without its number
words and at the third the count that it fills in. Last, the text boxes must give runs of text attributes that
hold each character, from which a screen reader reads the line that it speaks.

Run: screen_reader_test.py PROGRAM, on an X display, in a D-Bus session of its own started there
(dbus-run-session), with AT-SPI's bus (at-spi2-core) and Python's GObject bindings for it (gir1.2-atspi-2.0,
python3-gi).
"""
import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

sys.dont_write_bytecode = True  # the module beside it is read from the source tree, which is left as it is
from atspi_application import application  # noqa: E402

RETURN_KEY = 0xFF0D  # the X keysym of Return


def find(root, role, name, depth=0):
    """The first object under root of the role and name, depth first."""
    if root is None or depth > 12:
        return None
    if root.get_role() == role and root.get_name() == name:
        return root
    for index in range(root.get_child_count()):
        found = find(root.get_child_at_index(index), role, name, depth + 1)
        if found is not None:
            return found
    return None


# (box, named by the first tested letter where it holds {first}; the text to give it, or None to keep its own):
# guess boxes with a word and with a numeral of one digit, a tested letter's box, and the statement, of several
# lines.
TEXT_RUNS = [
    ("Guess for the count of {first}'s", "six"),
    ("Guess for the count of vowels", "0"),
    ("First tested letter", None),
    ("Statement", None),
]


def run_faults(box):
    """How the runs of text attributes about each offset of the box fail to hold it: every character lies in the
    run at its offset."""
    faults = []
    for offset in range(Atspi.Text.get_character_count(box)):
        run = Atspi.Text.get_attribute_run(box, offset, False)
        if not run.start_offset <= offset < run.end_offset:
            faults.append(f"the run at {offset} is {run.start_offset} to {run.end_offset}")
    return faults[:3]


def text_of(accessible):
    """The whole text of a text box."""
    return Atspi.Text.get_text(accessible, 0, -1) if accessible is not None else None


def main():
    heard = []

    def on_showing(event):
        # Orca presents an object of the notification role when it becomes showing, as GTK's are.
        if event.detail1 == 1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
            heard.append(event.source.get_name())

    listener = Atspi.EventListener.new(on_showing)
    listener.register("object:state-changed:showing")

    def until_heard(count, seconds=10):
        loop = GLib.MainLoop()
        deadline = time.monotonic() + seconds

        def check():
            if len(heard) >= count or time.monotonic() > deadline:
                loop.quit()
                return False
            return True

        GLib.timeout_add(20, check)
        loop.run()
        return heard[count - 1] if len(heard) >= count else f"nothing presented after {heard}"

    # The program's settings in a folder of the test's own, never the user's.
    settings = tempfile.TemporaryDirectory()
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                       XDG_CONFIG_HOME=settings.name)
    program = subprocess.Popen([sys.argv[1]], env=environment)
    failures = []
    try:
        app = application(os.path.basename(sys.argv[1]))
        guess = find(app, Atspi.Role.TEXT, "Guess for the count of vowels")
        solve = find(app, Atspi.Role.PUSH_BUTTON, "Solve it!")
        if guess is None or solve is None:
            sys.exit("the vowels' guess box or the Solve button is missing from the accessible tree")

        Atspi.Component.grab_focus(guess)
        deadline = time.monotonic() + 10
        while not guess.get_state_set().contains(Atspi.StateType.FOCUSED) and time.monotonic() < deadline:
            time.sleep(0.05)
        Atspi.generate_keyboard_event(RETURN_KEY, None, Atspi.KeySynthType.SYM)
        checked = until_heard(1)
        expected = ("Sorry, Zero L's, zero N's, zero vowels Is not a solution. L's: this count does not hold."
                    " N's: this count does not hold. Vowels: this count does not hold.")
        if checked != expected:
            failures.append(f"after Enter in the vowels' guess box: {checked!r}, not {expected!r}")

        Atspi.Action.do_action(solve, 0)
        solved = until_heard(2)
        expected = "Six L's, five N's, sixteen vowels. Six L's, seven N's, seventeen vowels."
        if solved != expected:
            failures.append(f"after a press of Solve it!: {solved!r}, not {expected!r}")

        for name in ("Count occurrences of letter L", "Count occurrences of letter N", "Count number of vowels"):
            switch = find(app, Atspi.Role.CHECK_BOX, name)
            if switch is None:
                sys.exit(f"the switch {name!r} is missing from the accessible tree")
            Atspi.Action.do_action(switch, 0)
        Atspi.Action.do_action(solve, 0)
        nothing = until_heard(3)
        expected = "Every count is switched off, so there is nothing to solve: switch one on."
        if nothing != expected:
            failures.append(f"after Solve it! with every count off: {nothing!r}, not {expected!r}")

        # The Game menu's commands, chosen over AT-SPI as a screen reader's user chooses them.
        commands = {name: find(app, Atspi.Role.MENU_ITEM, name) for name in ("New Puzzle", "Hint")}
        if None in commands.values():
            sys.exit(f"a command of the Game menu is missing from the accessible tree: {commands}")
        Atspi.Action.do_action(commands["New Puzzle"], 0)
        made = until_heard(4)
        letters = [text_of(find(app, Atspi.Role.TEXT, name)) for name in ("First tested letter", "Second tested letter")]
        expected = f"A new puzzle: find the counts of {letters[0]}'s, {letters[1]}'s and vowels."
        if made != expected:
            failures.append(f"after New Puzzle: {made!r}, not {expected!r}")

        # Three hints about one box: the first teaches without the number words, the third fills the box in.
        hinted = []
        for presented in (5, 6, 7):
            Atspi.Action.do_action(commands["Hint"], 0)
            hinted.append(until_heard(presented))
        if not hinted[0].startswith("Without its number words, the statement holds "):
            failures.append(f"after the first Hint: {hinted[0]!r}")
        # The third names its count and says the word that it wrote into that count's guess box, then the
        # box's mark, revealed, among the others' marks.
        counts = {f"{letters[0]}'s": f"Guess for the count of {letters[0]}'s",
                  f"{letters[1]}'s": f"Guess for the count of {letters[1]}'s",
                  "vowels": "Guess for the count of vowels"}
        said = [(count, box) for count, box in counts.items() if hinted[2].startswith(f"Hint: the count of {count} is ")]
        if not said:
            failures.append(f"after the third Hint: {hinted[2]!r}, which names no count of the puzzle")
        else:
            count, box = said[0]
            expected = f"Hint: the count of {count} is {text_of(find(app, Atspi.Role.TEXT, box))}."
            if not hinted[2].startswith(expected + " ") or f"{count[0].upper()}{count[1:]}: revealed by a hint." not in hinted[2]:
                failures.append(f"after the third Hint: {hinted[2]!r}, not {expected!r} and its mark, as its box holds it")

        # Each box's text as a screen reader reads a line: by the runs of text attributes about each offset.
        for name, text in TEXT_RUNS:
            name = name.format(first=letters[0])
            box = find(app, Atspi.Role.TEXT, name)
            if box is None:
                sys.exit(f"the box {name!r} is missing from the accessible tree")
            if text is not None:
                Atspi.EditableText.set_text_contents(box, text)
            failures.extend(f"{name} holding {text_of(box)!r}: {fault}" for fault in run_faults(box))
    finally:
        program.terminate()
        program.wait()
    for failure in failures:
        print(failure)
    print(f"presented: {heard}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
