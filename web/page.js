// SPDX-License-Identifier: MIT
// The page's controls, wired to the engine as the window's are: the handlers read the controls, call the
// engine and show its answer. Nothing here knows a rule of the puzzle or a text of its own but the words for a
// browser that cannot run it. Written for the browsers that the README names: no newer feature is used
// without a fallback.
"use strict";

const byId = (id) => document.getElementById(id);
const instructions = byId("Memo2");
const statement = byId("Memo1");
const answers = byId("Memo3");
const announcer = byId("Announcer");
const letterBoxes = [byId("Edit1"), byId("Edit2")];
const switches = [byId("CheckBox1"), byId("CheckBox2"), byId("CheckBox3")];
const guessBoxes = [byId("Edit3"), byId("Edit4"), byId("Edit5")];
const [solveButton, checkButton, newPuzzleButton, todaysPuzzleButton, hintButton, startOverButton, shareButton] = [
  byId("SolveitBtn"), byId("CheckitBtn"), byId("NewPuzzleBtn"), byId("TodaysPuzzleBtn"), byId("HintBtn"), byId("StartOverBtn"),
  byId("ShareBtn"),
];
const levelChoice = byId("Level");
// What waits for the engine: every command, and the level, which only New puzzle and the link read.
const commands = [solveButton, checkButton, newPuzzleButton, todaysPuzzleButton, hintButton, startOverButton, shareButton, levelChoice];
const howToPlay = byId("HowToPlay");
// Each box that takes text, by the engine's name for it.
const textBoxes = [
  [statement, "Statement"], [letterBoxes[0], "Letter1"], [letterBoxes[1], "Letter2"],
  [guessBoxes[0], "Guess1"], [guessBoxes[1], "Guess2"], [guessBoxes[2], "Guess3"],
  [instructions, "Instructions"], [answers, "Answers"],
];

// A tick, a cross and a question mark, stroked, and for a word that a hint revealed a five-pointed star,
// filled, as the window draws them: told apart by shape and weight, drawn in the text's colour.
const MarkPaths = {
  Holds: "M3 10.5 L8 15.5 L17 4.5",
  DoesNotHold: "M4.5 4.5 L15.5 15.5 M15.5 4.5 L4.5 15.5",
  NotANumber: "M6.5 7 A3.5 3.5 0 1 1 11.5 10.2 C10.4 10.9 10 11.6 10 13 M10 16.2 V16.6",
  Revealed: "M10 2.8 L11.88 8.21 L17.61 8.33 L13.04 11.79 L14.7 17.27 L10 14 L5.3 17.27 L6.96 11.79 L2.39 8.33 L8.12 8.21 Z",
};
const filledMarks = new Set(["Revealed"]);

// A text as the engine receives it: well-formed Unicode, so that a lone surrogate, which UTF-8 cannot hold,
// arrives as U+FFFD, as the window sends it too. toWellFormed is newer than some browsers the page serves.
const wellFormed = String.prototype.toWellFormed
  ? (text) => text.toWellFormed()
  : (text) => text.replace(/[\uD800-\uDBFF][\uDC00-\uDFFF]|[\uD800-\uDFFF]/g, (unit) => (unit.length === 2 ? unit : "\uFFFD"));
const text = (control) => wellFormed(control.value);

function settings() {
  return [text(statement), text(letterBoxes[0]), text(letterBoxes[1]), ...switches.map((box) => box.checked)];
}

// A live region announces a change of its text only: an announcement the same as the last one gets a no-break
// space, which nothing speaks, so that it is one change, made at once, even in a tab that draws no frames.
function announce(announcement) {
  announcer.textContent = announcer.textContent === announcement ? `${announcement}\u00a0` : announcement;
}

// The mark in the box, its words in its tooltip and as the first part of the box's description for
// assistive technology, before what the box takes. The marks shown go into the history entry with the guesses.
const shownMarks = { marks: ["None", "None", "None"], said: ["", "", ""] };
function showVerdict(box, verdict, said) {
  const mark = box.parentElement.querySelector(".mark");
  shownMarks.marks[guessBoxes.indexOf(box)] = said ? verdict : "None";
  shownMarks.said[guessBoxes.indexOf(box)] = said;
  byId(`${box.id}Verdict`).textContent = said ? `${said}.` : "";
  if (!said) {
    mark.replaceChildren();
    box.removeAttribute("title");
    return;
  }
  const svg = document.createElementNS("http://www.w3.org/2000/svg", "svg");
  svg.setAttribute("viewBox", "0 0 20 20");
  const path = document.createElementNS("http://www.w3.org/2000/svg", "path");
  path.setAttribute("d", MarkPaths[verdict]);
  const filled = filledMarks.has(verdict);
  path.setAttribute("fill", filled ? "currentColor" : "none");
  path.setAttribute("stroke", filled ? "none" : "currentColor");
  path.setAttribute("stroke-width", "2.5");
  path.setAttribute("stroke-linecap", "round");
  path.setAttribute("stroke-linejoin", "round");
  svg.append(path);
  mark.replaceChildren(svg);
  box.title = said;
}

function clearVerdicts() {
  for (const box of guessBoxes) {
    showVerdict(box, "None", "");
  }
}

// Each text box as tall as its text, so that it shows whole at any width, up to the most that the style
// allows; never less than the rows that it was built with. Measuring lays the box's text out, which takes
// long in a full box: an edit measures it once, as drawing it will, and only a box that may have room to
// spare (its text shorter than before, and not a box at its tallest whose text still overflows) is measured
// again from its rows up. Firefox's scrollHeight can pass the clientHeight of a box that fits its text, so
// "still overflows" is told by the box's height alone.
const textAreas = [...document.querySelectorAll("textarea")];
const fittedLength = new WeakMap();
function fitHeight(box, edited = false) {
  const shrunk = box.value.length < (fittedLength.get(box) ?? 0);
  fittedLength.set(box, box.value.length);
  const tallest = parseFloat(getComputedStyle(box).maxHeight);  // NaN, so never reached, for "none"
  const overflowsAtTallest = box.offsetHeight >= tallest - 1 && box.scrollHeight > box.clientHeight;
  // A box with no height of its own set is at its rows' height already: setting it again would lay the page
  // out once more.
  if ((!edited || (shrunk && !overflowsAtTallest)) && box.style.height !== "") {
    box.style.height = "auto";
  }
  if (box.scrollHeight > box.clientHeight) {
    const height = `${box.scrollHeight + box.offsetHeight - box.clientHeight}px`;
    if (box.style.height !== height) {
      box.style.height = height;
    }
  }
}
for (const box of textAreas) {
  box.addEventListener("input", () => fitHeight(box, true));
}
window.addEventListener("resize", () => textAreas.forEach((box) => fitHeight(box)));
window.addEventListener("beforeprint", () => textAreas.forEach((box) => fitHeight(box)));

// After a command the view holds what a player reads and presses next: the statement, the guesses, "Check my
// guesses" and the answer's first line, moved as little as it takes. Where they cannot all be in view, a
// command that gave a new puzzle shows the statement from its top, and any other the answer's first line. The
// focus stays where it is.
let puzzleGivenSinceLastView = false;
function bringAnswersIntoView() {
  const statementTop = statement.getBoundingClientRect().top;
  const top = Math.min(statementTop, guessBoxes[0].getBoundingClientRect().top);
  const box = answers.getBoundingClientRect();
  const style = getComputedStyle(answers);
  const lineHeight = style.lineHeight.endsWith("px") ? parseFloat(style.lineHeight) : 1.4 * parseFloat(style.fontSize);
  const firstLineBottom = Math.min(box.bottom, box.top + parseFloat(style.borderTopWidth) + parseFloat(style.paddingTop) + lineHeight);
  const bottom = Math.max(firstLineBottom, checkButton.getBoundingClientRect().bottom);
  const viewHeight = document.documentElement.clientHeight;
  let by = 0;
  if (bottom - top > viewHeight) {
    by = puzzleGivenSinceLastView ? statementTop : firstLineBottom - viewHeight;
  } else if (top < 0) {
    by = top;
  } else if (bottom > viewHeight) {
    by = bottom - viewHeight;
  }
  puzzleGivenSinceLastView = false;
  if (Math.abs(by) >= 1) {
    window.scrollBy(0, by);
  }
}

// On a narrow screen the instructions wait behind a disclosure beside How to play, so that the puzzle fills the
// first screen and is the first stop of the Tab key; the box moves there and back with the screen's width, and
// stays the same box, with its text and its focus.
const instructionsDisclosure = byId("InstructionsDisclosure");
const instructionsPlace = instructions.nextSibling;
const narrowScreen = matchMedia("not all and (min-width: 34em)");
function placeInstructions() {
  const hadFocus = document.activeElement === instructions;
  if (narrowScreen.matches) {
    instructionsDisclosure.append(instructions);
  } else {
    instructionsPlace.before(instructions);
  }
  instructionsDisclosure.hidden = !narrowScreen.matches;
  if (hadFocus) {
    instructions.focus({ preventScroll: true });
  }
}
instructionsDisclosure.addEventListener("toggle", () => fitHeight(instructions));
narrowScreen.addEventListener("change", () => {
  placeInstructions();
  fitHeight(instructions);
});

// Characters as the boxes' limits count them, as the engine does: code points, so that an emoji, two UTF-16
// code units, is one, and so is a lone surrogate, which the engine receives as U+FFFD.
const isHighSurrogate = (unit) => unit >= 0xd800 && unit <= 0xdbff;
const isLowSurrogate = (unit) => unit >= 0xdc00 && unit <= 0xdfff;
const startsPairAt = (text, at) => isHighSurrogate(text.charCodeAt(at)) && isLowSurrogate(text.charCodeAt(at + 1));
function characterCount(text) {
  let count = 0;
  for (let at = 0; at < text.length; at += startsPairAt(text, at) ? 2 : 1) {
    ++count;
  }
  return count;
}

// The start of a text that holds at most `room` characters, never half of a surrogate pair. It reads no
// further than that, however long the text: a paste may be many megabytes.
function fittingText(text, room) {
  let at = 0;
  for (let count = 0; count < room && at < text.length; ++count) {
    at += startsPairAt(text, at) ? 2 : 1;
  }
  return text.slice(0, at);
}

// Puts text in a box in place of its selection, as an edit of its own that Undo takes back alone, before the
// one that it follows: execCommand keeps the box's undo, which setting its value would wipe, and the caret
// moved away and back keeps the edit from joining the typing before it. Where execCommand cannot edit a text
// area (Firefox before 89), the text goes in all the same, without undo. The boxes' own rule lets it be.
let insertingOwnText = false;
function insertAsOwnEdit(box, text) {
  const { selectionStart, selectionEnd, selectionDirection } = box;
  insertingOwnText = true;
  box.focus();
  box.setSelectionRange(0, 0);
  box.setSelectionRange(selectionStart, selectionEnd, selectionDirection);
  if (!document.execCommand("insertText", false, text)) {
    box.setRangeText(text, selectionStart, selectionEnd, "end");
  }
  insertingOwnText = false;
}

// Adds a line at the end of a box, on a line of its own and past the box's limit. A full box that refuses
// more, again and again, says so once.
function addLineAtEnd(box, line) {
  if (box.value.endsWith(line)) {
    return;
  }
  box.setSelectionRange(box.value.length, box.value.length);
  insertAsOwnEdit(box, `${box.value === "" || box.value.endsWith("\n") ? "" : "\n"}${line}`);
  // The browser keeps the place of the paste in view, not the caret that moved on to the line.
  box.scrollTop = box.scrollHeight;
}

// The puzzle as the page was built: the first puzzle, which an unreadable link puts back.
function builtPuzzle() {
  return {
    statement: statement.defaultValue, letter1: letterBoxes[0].defaultValue, letter2: letterBoxes[1].defaultValue,
    countLetter1: switches[0].defaultChecked, countLetter2: switches[1].defaultChecked, countVowels: switches[2].defaultChecked,
  };
}

// A puzzle as the engine takes it: six arguments, in the order that settings() gives the controls' values.
const puzzleArguments = (puzzle) => [puzzle.statement, puzzle.letter1, puzzle.letter2, puzzle.countLetter1, puzzle.countLetter2, puzzle.countVowels];

// The current puzzle lives in the address's fragment, so that a link, a reload, Back and Forward open it:
//   #s=STATEMENT&a=FIRST_LETTER&b=SECOND_LETTER&on=SWITCHES&level=LEVEL&no=DAY
// as URLSearchParams writes a form (UTF-8, percent-encoded, a space as "+"), SWITCHES being three digits, 1
// for a count switched on and 0 for one off, in the counts' order; LEVEL the level chosen for New puzzle, and
// DAY, for the day's puzzle, its number. The engine writes it. The guesses, the marks and the answers stay
// out of it.

// What a fragment holds, which anyone may have written: the puzzle, the level and the day's number (0 for
// none), or null where it cannot be read (longer than any that the page writes, bad percent-encoding, invalid
// UTF-8, switches other than three 0s and 1s). Missing fields keep the first puzzle's and the level as built,
// and unknown ones are ignored, as are a level that is not one of the choice's and a number that is not a
// whole number from 1 on; a field named twice counts once, the first time, as URLSearchParams reads it. The
// texts come back well-formed but not yet cut to their boxes.
function readPuzzleFragment(fragment, longestFragment) {
  if (fragment.length > longestFragment) {
    return null;
  }
  const fields = new Map();
  // decodeURIComponent, unlike URLSearchParams, throws on bad percent-encoding and invalid UTF-8.
  const decode = (encoded) => decodeURIComponent(encoded.replace(/\+/g, " "));
  for (const field of fragment.replace(/^#/, "").split("&")) {
    const at = field.includes("=") ? field.indexOf("=") : field.length;
    let name;
    let value;
    try {
      name = decode(field.slice(0, at));
      value = decode(field.slice(at + 1));
    } catch {
      return null;
    }
    if (!fields.has(name)) {
      fields.set(name, wellFormed(value));
    }
  }
  const puzzle = builtPuzzle();
  if (fields.has("on")) {
    if (!/^[01]{3}$/.test(fields.get("on"))) {
      return null;
    }
    [puzzle.countLetter1, puzzle.countLetter2, puzzle.countVowels] = [...fields.get("on")].map((digit) => digit === "1");
  }
  for (const [name, key] of [["s", "statement"], ["a", "letter1"], ["b", "letter2"]]) {
    if (fields.has(name)) {
      puzzle[key] = fields.get(name);
    }
  }
  const levels = [...levelChoice.options];
  const level = (levels.find((option) => option.value === fields.get("level")) ?? levels.find((option) => option.defaultSelected)).value;
  // Nine digits at most, so that the number stays whole and exact on its way to the engine.
  const dayNumber = /^[1-9][0-9]{0,8}$/.test(fields.get("no") ?? "") ? Number(fields.get("no")) : 0;
  return { puzzle, level, dayNumber };
}


function localDate() {
  const now = new Date();
  return [now.getFullYear(), now.getMonth() + 1, now.getDate()];
}

function start(engine) {
  const show = (answer, lines) => {
    answers.value = answer;
    fitHeight(answers);
    announce(engine.announcement(lines));
  };
  const solve = () => {
    clearVerdicts();
    const answer = engine.solve(...settings());
    show(answer, answer.split("\n"));
    bringAnswersIntoView();
  };
  // The page's one game: the puzzle as given and how it has gone, as the engine keeps it. Each command passes
  // it with the controls' values and keeps the game that the engine gives back. The first game, which the
  // engine grades, is made when it is first needed, so that the page is ready without waiting for it.
  let game = null;
  const currentGame = () => (game ??= engine.firstGame(...puzzleArguments(builtPuzzle())));
  // What a command's answer says each guess box shows, each mark with its words.
  const showMarks = ({ marks, said }) => guessBoxes.forEach((box, k) => showVerdict(box, marks[k], said[k]));
  showStandingMarks = () => showMarks(engine.standingMarks(...settings(), currentGame(), ...guessBoxes.map(text)));
  // The answer's lines, then each judged count's verdict, as the marks show them all at once.
  const check = () => {
    const answer = engine.checkGame(...settings(), currentGame(), ...guessBoxes.map(text));
    game = answer.game;
    showMarks(answer);
    show(answer.lines, [...answer.lines.split("\n"), ...answer.heard]);
    writeEntry();
    bringAnswersIntoView();
  };
  solveButton.addEventListener("click", solve);
  checkButton.addEventListener("click", check);
  for (const box of guessBoxes) {
    box.addEventListener("keydown", (event) => {
      // Enter that ends an input method's composition only commits it.
      if (event.key === "Enter" && !event.isComposing && event.keyCode !== 229) {
        event.preventDefault();
        check();
      }
    });
  }

  // Each guess box is named by its count, and so by the letter that its count tests.
  const nameGuessBoxes = () => {
    guessBoxes.forEach((box, k) => {
      box.labels[0].textContent = engine.guessBoxName(text(letterBoxes[0]), text(letterBoxes[1]), k);
    });
  };
  nameGuessBoxes();
  for (const box of letterBoxes) {
    box.addEventListener("input", nameGuessBoxes);
  }

  // Each box holds what the window's does, counted in characters as its cut line says, and says so when a
  // paste, a drop, typing or an input method's commit is cut to fit. The browser's own maxLength counts UTF-16
  // code units, half a box of emoji, so the page cuts: an insertion that does not fit gives way to what fits,
  // on whole characters, as an edit of its own. An input method's composition cannot give way (its beforeinput
  // cannot be cancelled), so for each of its insertions the box's maxLength is set to the code units that the
  // characters that fit take, and taken away after it. A cut in the answer box itself keeps what was just put
  // there: the line follows it.
  //
  // A drag-move into a box that cannot hold all of it is done as a copy, as the window does it, so that no text
  // is lost: the browser takes the dragged text out of its box (deleteByDrag) after the drop event and before
  // the insertion, which the drop's box then cuts. A drop that fits whole stays a move.
  let dragSource = null;
  let dropIsCopy = false;
  for (const [box, kind] of textBoxes) {
    // The box's limit, asked of the engine when the box is first edited, so that the page is ready sooner.
    let limit;
    const longest = () => (limit ??= engine.longestText(engine.InputBox[kind]));
    const cut = () => {
      const line = engine.textCutLine(engine.InputBox[kind]);
      if (box !== answers) {
        show(line, [line]);
        return;
      }
      setTimeout(() => addLineAtEnd(answers, line));
      announce(engine.announcement([line]));
    };
    // What the box keeps of its text when an insertion takes the place of its selection.
    const keptUnits = () => box.value.length - (box.selectionEnd - box.selectionStart);
    // Never below nothing: the answer box's cut line goes past its limit.
    const roomBeside = (kept) => Math.max(0, longest() - characterCount(kept));
    const room = () => roomBeside(box.value.slice(0, box.selectionStart) + box.value.slice(box.selectionEnd));
    // What of an insertion fits in `space` characters. A text area holds each line break as one character,
    // whatever the clipboard held. Each character takes at most two code units, so twice the room and one more
    // holds all that can fit and one more: `head` is cut when `fitting` is shorter.
    const fitted = (inserted, space) => {
      const head = inserted.slice(0, 2 * space + 2).replace(/\r\n?/g, "\n");
      return { head, fitting: fittingText(head, space) };
    };
    box.addEventListener("dragstart", () => {
      dragSource = box;
    });
    box.addEventListener("dragend", () => {
      dragSource = null;
      dropIsCopy = false;
    });
    // A drop puts its text beside all that the box holds, but for the dragged text itself in a move inside it.
    box.addEventListener("drop", (event) => {
      const { head, fitting } = fitted(event.dataTransfer.getData("text/plain"), dragSource === box ? room() : roomBeside(box.value));
      dropIsCopy = dragSource !== null && fitting.length < head.length;
    });
    box.addEventListener("beforeinput", (event) => {
      // A maxLength set for an insertion that the browser then made nothing of would outlive it.
      if (!event.isComposing) {
        box.removeAttribute("maxlength");
      }
      if (event.inputType === "deleteByDrag" && dropIsCopy) {
        event.preventDefault();
        return;
      }
      if (insertingOwnText || !event.inputType.startsWith("insert")) {
        return;
      }
      const lineBreak = event.inputType === "insertLineBreak" || event.inputType === "insertParagraph";
      const inserted = lineBreak ? "\n" : event.data ?? event.dataTransfer?.getData("text/plain") ?? "";
      // No more characters than code units: a text that fits so needs no count.
      if (keptUnits() + inserted.length <= longest()) {
        return;
      }
      // Half of a surrogate pair that completes one beside the selection adds no character: Firefox types
      // a key of an emoji as its two halves, one insertion each.
      const { value, selectionStart: start, selectionEnd: end } = box;
      const joins = Number(isHighSurrogate(value.charCodeAt(start - 1)) && isLowSurrogate(inserted.charCodeAt(0))) +
                    Number(isHighSurrogate(inserted.charCodeAt(inserted.length - 1)) && isLowSurrogate(value.charCodeAt(end)));
      const { head, fitting } = fitted(inserted, room() + joins);
      if (event.isComposing || event.inputType === "insertCompositionText") {
        box.maxLength = keptUnits() + fitting.length;
        return;
      }
      if (fitting.length === head.length) {
        return;
      }
      // A text area takes what fits through its own insertion, held to it by maxLength, which is as quick
      // for any text as for one line and is one step of the box's undo: execCommand takes seconds for a long
      // text of many lines. A one-line box would drop the line breaks that its maxLength counted and so might
      // take half of a surrogate pair; it takes its few thousand characters through execCommand.
      if (fitting !== "" && box instanceof HTMLTextAreaElement) {
        box.maxLength = keptUnits() + fitting.length;
      } else {
        event.preventDefault();
        if (fitting !== "") {
          insertAsOwnEdit(box, fitting);
        }
      }
      cut();
    });
    box.addEventListener("input", () => box.removeAttribute("maxlength"));
    let roomBeforeComposing = 0;
    box.addEventListener("compositionstart", () => {
      roomBeforeComposing = room();
    });
    box.addEventListener("compositionend", (event) => {
      box.removeAttribute("maxlength");
      if (characterCount(event.data ?? "") > roomBeforeComposing) {
        cut();
      }
    });
  }

  // A puzzle in the boxes, a fresh start on it: the guesses as built, no marks.
  const putPuzzle = (puzzle) => {
    statement.value = puzzle.statement;
    letterBoxes[0].value = puzzle.letter1;
    letterBoxes[1].value = puzzle.letter2;
    [switches[0].checked, switches[1].checked, switches[2].checked] = [puzzle.countLetter1, puzzle.countLetter2, puzzle.countVowels];
    for (const box of guessBoxes) {
      box.value = box.defaultValue;
    }
    clearVerdicts();
    nameGuessBoxes();
    fitHeight(statement);
    puzzleGivenSinceLastView = true;
  };

  // Each history entry holds its puzzle as shown, and the level chosen, in the address, and the game, the
  // guesses and their marks in its state, so that a reload, Back and Forward give back the game where it was.
  // Edits to the puzzle replace the entry once typing pauses (browsers limit how often a page may rewrite
  // it, and Safari throws past its limit: the entry is then written after another pause); a guess, short,
  // at once, as a reload writes nothing on its way out. A new puzzle, the day's and Start over push an entry
  // of their own, so that Back and Forward go from puzzle to puzzle. Back or Forward within the pause drops
  // the last edits to the puzzle from the entry left.
  let entryWaiting = 0;
  const fragmentShown = () => engine.puzzleFragment(...settings(), currentGame(), levelChoice.value);
  const entryState = () => ({ game: currentGame(), guesses: guessBoxes.map((box) => box.value), ...shownMarks });
  const writeEntrySoon = () => {
    clearTimeout(entryWaiting);
    entryWaiting = setTimeout(writeEntry, 400);
  };
  const writeEntry = () => {
    clearTimeout(entryWaiting);
    entryWaiting = 0;
    const fragment = fragmentShown();
    try {
      history.replaceState(entryState(), "", fragment !== location.hash ? fragment : undefined);
    } catch {
      writeEntrySoon();
    }
  };
  // The entry left keeps the edits that it is still waiting for, written before the new game goes in.
  const giveGame = (given, line) => {
    if (entryWaiting) {
      writeEntry();
    }
    game = given;
    putPuzzle(game.given);
    history.pushState(entryState(), "", fragmentShown());
    show(line, [line]);
    bringAnswersIntoView();
  };
  for (const control of [statement, ...letterBoxes]) {
    control.addEventListener("input", writeEntrySoon);
  }
  for (const box of guessBoxes) {
    box.addEventListener("input", writeEntry);
  }
  for (const control of [...switches, levelChoice]) {
    control.addEventListener("change", writeEntry);
  }
  window.addEventListener("pagehide", () => {
    if (entryWaiting) {
      writeEntry();
    }
  });

  // The address's puzzle, in the boxes as a paste would put it: each text well-formed and cut to its box,
  // saying so; one that cannot be read gives the first puzzle and a line that says so. Its level becomes the
  // choice, and the game is the link's: the day's puzzle where its number and puzzle are a day's. The entry is
  // then rewritten to what the boxes hold.
  const fragmentBoxes = [["statement", "Statement"], ["letter1", "Letter1"], ["letter2", "Letter2"]];
  // The direction embeddings, overrides and isolates, with which a link's statement could show its letters
  // in another order than the one that is counted and read. Typed or pasted, they are the player's own.
  const directionControls = /[\u202A-\u202E\u2066-\u2069]/g;
  const longestFragment =
    // A character takes at most 12 characters percent-encoded (4 UTF-8 bytes), plus the names and the
    // level's and the number's fields.
    12 * fragmentBoxes.reduce((sum, [, kind]) => sum + engine.longestText(engine.InputBox[kind]), 0) + 48;
  const showLinkedPuzzle = () => {
    const linked = readPuzzleFragment(location.hash, longestFragment);
    const lines = [];
    if (linked) {
      let hadControls = false;
      for (const [key] of fragmentBoxes) {
        const kept = linked.puzzle[key].replace(directionControls, "");
        hadControls ||= kept !== linked.puzzle[key];
        linked.puzzle[key] = kept;
      }
      if (hadControls) {
        lines.push(engine.linkDirectionControlsLine());
      }
      for (const [key, kind] of fragmentBoxes) {
        const longest = engine.longestText(engine.InputBox[kind]);
        if (characterCount(linked.puzzle[key]) > longest) {
          linked.puzzle[key] = fittingText(linked.puzzle[key], longest);
          lines.push(engine.textCutLine(engine.InputBox[kind]));
        }
      }
    } else {
      lines.push(engine.unreadableLinkLine());
    }
    const { puzzle, level, dayNumber } = linked ?? { puzzle: builtPuzzle(), level: levelChoice.value, dayNumber: 0 };
    levelChoice.value = level;
    game = engine.linkedGame(...puzzleArguments(puzzle), level, dayNumber);
    putPuzzle(puzzle);
    if (lines.length === 0) {
      answers.value = answers.defaultValue;
      fitHeight(answers);
    } else {
      show(lines.join("\n"), lines);
    }
    writeEntry();
    bringAnswersIntoView();
  };
  // An entry that the page wrote gives back its game as it was left, its puzzle and level from its address.
  const showKeptGame = (kept) => {
    const { puzzle, level } = readPuzzleFragment(location.hash, longestFragment) ?? { puzzle: builtPuzzle(), level: levelChoice.value };
    levelChoice.value = level;
    game = kept.game;
    putPuzzle(puzzle);
    guessBoxes.forEach((box, k) => {
      box.value = kept.guesses[k];
    });
    showMarks(kept);
    answers.value = answers.defaultValue;
    fitHeight(answers);
  };
  const showEntry = () => {
    clearTimeout(entryWaiting);
    entryWaiting = 0;
    if (history.state?.game) {
      showKeptGame(history.state);
    } else if (location.hash) {
      showLinkedPuzzle();
    }
  };
  // Back, Forward and a new fragment (a link followed, an address edited by hand: a new entry, with no
  // state) each come as a popstate event, before the hash change that follows where the address changed.
  window.addEventListener("popstate", showEntry);
  // A fresh load resets the controls when the page shows (below); the entry's game goes in after that.
  window.addEventListener("pageshow", (event) => {
    if (!event.persisted) {
      showEntry();
    }
  });
  if (document.readyState === "complete") {
    showEntry();
  }

  newPuzzleButton.addEventListener("click", () => {
    const seed = crypto.getRandomValues(new Uint32Array(1))[0];
    const made = engine.madeGame(...settings(), levelChoice.value, seed);
    giveGame(made, engine.gameLine(made));
  });
  todaysPuzzleButton.addEventListener("click", () => {
    const day = engine.dayGame(...localDate());
    giveGame(day, engine.gameLine(day));
  });
  // Start over restarts the game in an entry of its own, so that Back goes to the edits it undid.
  startOverButton.addEventListener("click", () => giveGame(engine.startOver(currentGame()), engine.startOverLine()));

  // A hint teaches its box's count in steps; only the last fills the box, and then every box shows the mark
  // that the answer gives it. The others leave the guesses and the marks as they are.
  hintButton.addEventListener("click", () => {
    const hint = engine.hintGame(...settings(), currentGame(), ...guessBoxes.map(text));
    game = hint.game;
    if (hint.step === 3) {
      guessBoxes[hint.box].value = hint.word;
      showMarks(hint);
    }
    // Only the step that fills a box changes what the boxes show, and then they are heard as a check's are.
    show(hint.lines, [...hint.lines.split("\n"), ...(hint.step === 3 ? hint.heard : [])]);
    writeEntry();
    bringAnswersIntoView();
  });

  // The result and the puzzle's link, which give nothing of the answer away: through the system's own
  // sharing where the browser has it (the player may cancel it, which is no fault), else onto the clipboard,
  // saying so, else in the answer box to copy by hand.
  shareButton.addEventListener("click", async () => {
    const shared = engine.shareText(currentGame(), `${location.href.split("#")[0]}${fragmentShown()}`);
    if (navigator.share) {
      try {
        await navigator.share({ text: shared });
      } catch {
        // Cancelled, or refused by the browser: nothing to tell the player.
      }
      return;
    }
    let lines;
    try {
      await navigator.clipboard.writeText(shared);
      lines = [engine.resultCopiedLine()];
    } catch {
      lines = [engine.resultToCopyLine(), ...shared.split("\n")];
    }
    show(lines.join("\n"), lines);
    bringAnswersIntoView();
  });

  howToPlay.querySelector("ul").replaceChildren(...engine.howToPlayLines().map((line) => {
    const item = document.createElement("li");
    item.textContent = line;
    return item;
  }));
  howToPlay.hidden = false;

  for (const control of commands) {
    control.disabled = false;
  }
  performance.mark("quillory-ready");  // read by the page's benchmark
}

// Says in the answer box why the page cannot play here; the buttons stay disabled.
let unplayable = "";
function cannotPlay(why) {
  unplayable = why;
  answers.value = why;
  announce(why);
}

// Any change to what a check read takes its marks away, but for the words that a hint revealed, which stand
// while their boxes still read as them, once the game is there to tell.
let showStandingMarks = clearVerdicts;
for (const control of [statement, ...letterBoxes, ...guessBoxes]) {
  control.addEventListener("input", () => showStandingMarks());
}
for (const box of switches) {
  box.addEventListener("change", () => showStandingMarks());
}

// Loaded again, after Back say, the browser puts back some controls' values and not others, once the page has
// loaded, and the answer box would no longer match them: the page starts as it was built, and then puts back
// the game that its history entry keeps. One that the browser shows again from its back-forward cache is as
// it was.
window.addEventListener("pageshow", (event) => {
  if (event.persisted) {
    return;
  }
  for (const control of document.querySelectorAll("textarea, input")) {
    if (control.type === "checkbox") {
      control.checked = control.defaultChecked;
    } else {
      control.value = control.defaultValue;
    }
  }
  for (const option of levelChoice.options) {
    option.selected = option.defaultSelected;
  }
  clearVerdicts();
  if (unplayable) {
    answers.value = unplayable;
  }
  textAreas.forEach((box) => fitHeight(box));
});

// Placed at once, and fitted with every box when the page shows.
placeInstructions();
if (engineLoading) {
  engineLoading.then(start, () => {
    cannotPlay("Quillory could not start in this browser: its puzzle engine did not load.");
  });
} else {
  cannotPlay("This browser cannot run Quillory: it has no WebAssembly. A browser of 2021 or later can.");
}
