#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The menus as a screen reader follows them: listens on AT-SPI, as Orca does, for the objects that the program
says take the focus, while it opens and walks the menus by the keyboard. Each row of KEYS gives keys and the
names that must be said to take the focus after its last key, in order, and nothing else: the menu that
opens and its chosen command, never a control of the window behind the open menu. The last rows start from
How to Play and Keyboard Shortcuts, from which the same keys open the main window's menus. Where a menu opens
with its command chosen, the menu must be said to take the focus at least COMMAND_AFTER_MENU seconds before the
command: a screen reader that finds the command's report waiting when it comes to the menu's, as Orca does,
passes over the menu's unspoken, and one that speaks the command cuts the menu's name short.

Run: menus_heard_test.py PROGRAM, on an X display under a window manager, in a D-Bus session of its own
started there (dbus-run-session), with AT-SPI's bus (at-spi2-core) and Python's GObject bindings for it
(gir1.2-atspi-2.0, python3-gi).
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

sys.dont_write_bytecode = True  # the module beside it is read from the source tree, which is left as it is
from atspi_application import application  # noqa: E402

KEYSYMS = {"F1": 0xFFBE, "F10": 0xFFC7, "Right": 0xFF53, "Left": 0xFF51, "Down": 0xFF54, "Up": 0xFF52,
           "Return": 0xFF0D, "Escape": 0xFF1B}
ALT_MASK = 1 << 3  # X's Mod1, which Alt sets
COMMAND_AFTER_MENU = 0.3  # seconds

# (keys, the names said to take the focus after the last key)
KEYS = [
    ("F10", ["Game", "New Puzzle"]),
    ("F10 Down", ["Today's Puzzle"]),
    ("F10 Right", ["Help", "How to Play"]),
    ("F10 Left", ["Help", "How to Play"]),
    ("F10 Right Left", ["Game", "New Puzzle"]),
    ("F10 Right Right", ["Game", "New Puzzle"]),
    ("Alt+G", ["Game", "New Puzzle"]),
    ("Alt+H", ["Help", "How to Play"]),
    ("Alt+G Right", ["Help", "How to Play"]),
    ("Alt+H Left Down", ["Today's Puzzle"]),
    ("F1 F10", ["Game", "New Puzzle"]),
    ("F1 Alt+H", ["Help", "How to Play"]),
    ("F10 Right Down Return Alt+G", ["Game", "New Puzzle"]),
    ("F10 Right Down Return F10 Right", ["Help", "How to Play"]),
]
# (keys pressed at once, one after the other, and the names said to take the focus after them): a key that
# moves on before the menu's first command has been said to take the focus leaves that command unsaid.
QUICK_KEYS = [
    ("F10 Down", ["Game", "Today's Puzzle"]),
    ("Alt+H Down", ["Help", "Keyboard Shortcuts"]),
]


def main():
    focused = []
    focused_at = []

    def on_focused(event):
        if event.detail1 == 1:
            focused.append(event.source.get_name())
            focused_at.append(time.monotonic())

    listener = Atspi.EventListener.new(on_focused)
    listener.register("object:state-changed:focused")

    def settle(heard_at_least, seconds=10, quiet=COMMAND_AFTER_MENU + 0.4):
        """Runs until heard_at_least names have been heard and nothing more for the quiet seconds."""
        loop = GLib.MainLoop()
        deadline = time.monotonic() + seconds
        last = [len(focused), time.monotonic()]

        def check():
            now = time.monotonic()
            if len(focused) != last[0]:
                last[:] = [len(focused), now]
            if now > deadline or (len(focused) >= heard_at_least and now - last[1] >= quiet):
                loop.quit()
                return False
            return True

        GLib.timeout_add(20, check)
        loop.run()

    def send(key):
        if key.startswith("Alt+"):
            Atspi.generate_keyboard_event(ALT_MASK, None, Atspi.KeySynthType.LOCKMODIFIERS)
            Atspi.generate_keyboard_event(ord(key[len("Alt+"):].lower()), None, Atspi.KeySynthType.SYM)
            Atspi.generate_keyboard_event(ALT_MASK, None, Atspi.KeySynthType.UNLOCKMODIFIERS)
        else:
            Atspi.generate_keyboard_event(KEYSYMS[key], None, Atspi.KeySynthType.SYM)

    def press(key):
        """Presses the key and waits until the program has said what took the focus, if anything."""
        before = len(focused)
        send(key)
        settle(before + (0 if key == "Escape" else 1))
        return before

    def close_menus():
        """Every menu closed, and the dialogs with them, so that the next row starts in the main window."""
        for _ in range(3):
            press("Escape")

    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([sys.argv[1]], env=environment)
    failures = []
    try:
        app = application(os.path.basename(sys.argv[1]))
        window = app.get_child_at_index(0)
        deadline = time.monotonic() + 10
        while not window.get_state_set().contains(Atspi.StateType.ACTIVE) and time.monotonic() < deadline:
            time.sleep(0.05)
        for keys, expected in KEYS:
            for key in keys.split()[:-1]:
                press(key)
            first = press(keys.split()[-1])
            heard = focused[first:]
            if heard != expected:
                failures.append(f"after {keys}: {heard} said to take the focus, not {expected}")
            elif len(heard) == 2:
                lead = focused_at[first + 1] - focused_at[first]
                if lead < COMMAND_AFTER_MENU:
                    failures.append(f"after {keys}: {heard[1]} said {lead:.3f} s after {heard[0]}, not"
                                    f" {COMMAND_AFTER_MENU} s or more")
            close_menus()
        for keys, expected in QUICK_KEYS:
            first = len(focused)
            for key in keys.split():
                send(key)
            settle(first + len(expected))
            heard = focused[first:]
            if heard != expected:
                failures.append(f"after {keys} at once: {heard} said to take the focus, not {expected}")
            close_menus()
    finally:
        program.terminate()
        program.wait()
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
