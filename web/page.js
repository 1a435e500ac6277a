// The page's controls, wired to the engine as the window's are: the handlers read the controls, call the
// engine and show its answer. Nothing here knows a rule of the puzzle.
"use strict";

const byId = (id) => document.getElementById(id);
const statement = byId("Memo1");
const answers = byId("Memo3");
const announcer = byId("Announcer");
const letterBoxes = [byId("Edit1"), byId("Edit2")];
const switches = [byId("CheckBox1"), byId("CheckBox2"), byId("CheckBox3")];
const guessBoxes = [byId("Edit3"), byId("Edit4"), byId("Edit5")];
const buttons = [byId("SolveitBtn"), byId("CheckitBtn")];

const VerdictTexts = {
  Holds: "This count holds",
  DoesNotHold: "This count does not hold",
  NotANumber: "Not a number from 0 to 99",
};

// A tick, a cross and a question mark: told apart by shape, drawn in the text's colour.
const MarkPaths = {
  Holds: "M3 10.5 L8 15.5 L17 4.5",
  DoesNotHold: "M4.5 4.5 L15.5 15.5 M15.5 4.5 L4.5 15.5",
  NotANumber: "M6.5 7 A3.5 3.5 0 1 1 11.5 10.2 C10.4 10.9 10 11.6 10 13 M10 16.2 V16.6",
};

// What the engine receives: the control's text as well-formed Unicode, so that a lone surrogate, which UTF-8
// cannot hold, arrives as U+FFFD.
const text = (control) => control.value.toWellFormed();

function settings() {
  return [text(statement), text(letterBoxes[0]), text(letterBoxes[1]), ...switches.map((box) => box.checked)];
}

function show(answer) {
  answers.value = answer;
  // A live region announces a change of its text only, so it is emptied first.
  announcer.textContent = "";
  requestAnimationFrame(() => {
    announcer.textContent = answer;
  });
}

function showVerdict(box, verdict) {
  const mark = box.parentElement.querySelector(".mark");
  const description = byId(`${box.id}Verdict`);
  const said = VerdictTexts[verdict];
  if (said === undefined) {
    mark.replaceChildren();
    box.removeAttribute("title");
    box.removeAttribute("aria-describedby");
    description.textContent = "";
    return;
  }
  const svg = document.createElementNS("http://www.w3.org/2000/svg", "svg");
  svg.setAttribute("viewBox", "0 0 20 20");
  svg.dataset.verdict = verdict;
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
  description.textContent = said;
  box.setAttribute("aria-describedby", description.id);
}

function clearVerdicts() {
  for (const box of guessBoxes) {
    showVerdict(box, "NotTested");
  }
}

function start(engine) {
  const solve = () => {
    clearVerdicts();
    show(engine.solve(...settings()));
  };
  const check = () => {
    const judgement = engine.check(...settings(), ...guessBoxes.map(text));
    show(judgement.line);
    guessBoxes.forEach((box, k) => showVerdict(box, judgement.verdicts[k]));
  };
  buttons[0].addEventListener("click", solve);
  buttons[1].addEventListener("click", check);
  for (const box of guessBoxes) {
    box.addEventListener("keydown", (event) => {
      if (event.key === "Enter" && !event.isComposing) {
        event.preventDefault();
        check();
      }
    });
  }
  for (const button of buttons) {
    button.disabled = false;
  }
  performance.mark("quillory-ready");  // read by web/bench.mjs
}

// Any change to what a check read takes its marks away.
for (const control of [statement, ...letterBoxes, ...guessBoxes]) {
  control.addEventListener("input", clearVerdicts);
}
for (const box of switches) {
  box.addEventListener("change", clearVerdicts);
}

const wasmBinary = Uint8Array.from(atob(ENGINE_WASM_BASE64), (ch) => ch.charCodeAt(0));
createQuilloryEngine({ wasmBinary }).then(start);
