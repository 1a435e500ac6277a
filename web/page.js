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
const buttons = [byId("SolveitBtn"), byId("CheckitBtn")];
// Each box that takes text, by the engine's name for it.
const textBoxes = [
  [statement, "Statement"], [letterBoxes[0], "Letter1"], [letterBoxes[1], "Letter2"],
  [guessBoxes[0], "Guess1"], [guessBoxes[1], "Guess2"], [guessBoxes[2], "Guess3"],
  [instructions, "Instructions"], [answers, "Answers"],
];

// A tick, a cross and a question mark: told apart by shape, drawn in the text's colour.
const MarkPaths = {
  Holds: "M3 10.5 L8 15.5 L17 4.5",
  DoesNotHold: "M4.5 4.5 L15.5 15.5 M15.5 4.5 L4.5 15.5",
  NotANumber: "M6.5 7 A3.5 3.5 0 1 1 11.5 10.2 C10.4 10.9 10 11.6 10 13 M10 16.2 V16.6",
};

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

// The mark in the box, the verdict in its tooltip, and the verdict's words as the first part of the box's
// description for assistive technology, before what the box takes.
function showVerdict(box, verdict, said) {
  const mark = box.parentElement.querySelector(".mark");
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
  path.setAttribute("fill", "none");
  path.setAttribute("stroke", "currentColor");
  path.setAttribute("stroke-width", "2.5");
  path.setAttribute("stroke-linecap", "round");
  path.setAttribute("stroke-linejoin", "round");
  svg.append(path);
  mark.replaceChildren(svg);
  box.title = said;
}

function clearVerdicts() {
  for (const box of guessBoxes) {
    showVerdict(box, "NotTested", "");
  }
}

// Each text box as tall as its text, so that it shows whole at any width, up to the most that the style
// allows; never less than the rows that it was built with.
const textAreas = [...document.querySelectorAll("textarea")];
function fitHeight(box) {
  box.style.height = "auto";
  const frame = box.offsetHeight - box.clientHeight;
  if (box.scrollHeight > box.clientHeight) {
    box.style.height = `${box.scrollHeight + frame}px`;
  }
}
for (const box of textAreas) {
  box.addEventListener("input", () => fitHeight(box));
}
window.addEventListener("resize", () => textAreas.forEach(fitHeight));
window.addEventListener("beforeprint", () => textAreas.forEach(fitHeight));

// After a command the answer box comes into view where it is not wholly in view already; the focus stays.
function bringAnswersIntoView() {
  const box = answers.getBoundingClientRect();
  if (box.top < 0 || box.bottom > document.documentElement.clientHeight) {
    answers.scrollIntoView({ block: "nearest" });
  }
}

// Adds a line at the end of a box, on a line of its own and past the box's limit, as an edit that Undo takes
// back before the one that it follows: execCommand keeps the box's undo, which setting its value would wipe.
// Where execCommand cannot edit a text area (Firefox before 89), the line goes in all the same, without undo.
// A full box that refuses more, again and again, says so once.
let addingLine = false;
function addLineAtEnd(box, line) {
  if (box.value.endsWith(line)) {
    return;
  }
  const limit = box.maxLength;
  addingLine = true;
  box.removeAttribute("maxlength");
  box.focus();
  box.setSelectionRange(box.value.length, box.value.length);
  const added = `${box.value === "" || box.value.endsWith("\n") ? "" : "\n"}${line}`;
  if (!document.execCommand("insertText", false, added)) {
    box.setRangeText(added, box.value.length, box.value.length, "end");
  }
  // The browser keeps the place of the paste in view, not the caret that moved on to the line.
  box.scrollTop = box.scrollHeight;
  box.maxLength = limit;
  addingLine = false;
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
  // The line, then each judged count's verdict, as the marks show them all at once.
  const check = () => {
    const judgement = engine.check(...settings(), ...guessBoxes.map(text));
    guessBoxes.forEach((box, k) => showVerdict(box, judgement.verdicts[k], judgement.said[k]));
    show(judgement.line, [judgement.line, ...judgement.counts]);
    bringAnswersIntoView();
  };
  buttons[0].addEventListener("click", solve);
  buttons[1].addEventListener("click", check);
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

  // Each box holds what the window's does, and says so when a paste, a drop or typing is cut to fit; the
  // browser itself cuts, on whole characters, and keeps its undo. A cut in the answer box itself keeps what
  // was just put there: the line follows it, once the browser has inserted what fits.
  for (const [box, kind] of textBoxes) {
    const longest = engine.longestText(engine.InputBox[kind]);
    const line = engine.textCutLine(engine.InputBox[kind]);
    const cut = () => {
      if (box !== answers) {
        show(line, [line]);
        return;
      }
      setTimeout(() => addLineAtEnd(answers, line));
      announce(engine.announcement([line]));
    };
    const room = () => longest - (box.value.length - (box.selectionEnd - box.selectionStart));
    box.maxLength = longest;
    box.addEventListener("beforeinput", (event) => {
      if (addingLine || event.isComposing || !event.inputType.startsWith("insert")) {
        return;
      }
      const lineBreak = event.inputType === "insertLineBreak" || event.inputType === "insertParagraph";
      const inserted = lineBreak ? "\n" : event.data ?? event.dataTransfer?.getData("text/plain") ?? "";
      // A text area holds each line break as one character, whatever the clipboard held; a text that fits
      // as it is needs no second look.
      if (inserted.length > room() && inserted.replace(/\r\n?/g, "\n").length > room()) {
        cut();
      }
    });
    let roomBeforeComposing = 0;
    box.addEventListener("compositionstart", () => {
      roomBeforeComposing = room();
    });
    box.addEventListener("compositionend", (event) => {
      if ((event.data ?? "").length > roomBeforeComposing) {
        cut();
      }
    });
  }

  for (const button of buttons) {
    button.disabled = false;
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

// Any change to what a check read takes its marks away.
for (const control of [statement, ...letterBoxes, ...guessBoxes]) {
  control.addEventListener("input", clearVerdicts);
}
for (const box of switches) {
  box.addEventListener("change", clearVerdicts);
}

// Loaded again, after Back say, the browser puts back some controls' values and not others, once the page has
// loaded, and the answer box would no longer match them: the page starts as it was built. One that the
// browser shows again from its back-forward cache is as it was.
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
  clearVerdicts();
  if (unplayable) {
    answers.value = unplayable;
  }
  textAreas.forEach(fitHeight);
});

if (typeof WebAssembly !== "object") {
  cannotPlay("This browser cannot run Quillory: it has no WebAssembly. A browser of 2021 or later can.");
} else {
  const wasmBinary = Uint8Array.from(atob(ENGINE_WASM_BASE64), (ch) => ch.charCodeAt(0));
  createQuilloryEngine({ wasmBinary }).then(start, () => {
    cannotPlay("Quillory could not start in this browser: its puzzle engine did not load.");
  });
}
