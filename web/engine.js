// SPDX-License-Identifier: MIT
// The engine as the page calls it: createQuilloryEngine({ wasmBinary }) instantiates the engine's
// WebAssembly from its bytes and gives a promise of an object with a function for each of the engine's
// commands, which take and give JavaScript values: strings, numbers, booleans, and the game as a plain object
// that the page may keep in history.state. bindings.cpp lists the commands and the texts that cross for each;
// each text crosses as UTF-8.
"use strict";

async function createQuilloryEngine({ wasmBinary }) {
  // The module's only imports: the C library's exit, which only an abort of the engine reaches, and its word
  // of a grown memory, which needs nothing done, as every view of the memory below is made afresh.
  const imports = {
    env: { emscripten_notify_memory_growth: () => {} },
    wasi_snapshot_preview1: {
      proc_exit: (status) => {
        throw new Error(`the puzzle engine stopped (${status})`);
      },
    },
  };
  // At once, on the page's own thread, where the browser allows it: a millisecond or two, in which the engine
  // is ready before the page is first laid out. A browser that refuses to compile so large a module there,
  // as older Chrome does, compiles it off that thread.
  let instance;
  try {
    instance = new WebAssembly.Instance(new WebAssembly.Module(wasmBinary), imports);
  } catch {
    ({ instance } = await WebAssembly.instantiate(wasmBinary, imports));
  }
  const { exports } = instance;
  exports._initialize();

  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const bytesAt = (at, length) => new Uint8Array(exports.memory.buffer, at >>> 0, length >>> 0);
  // Runs a command on its arguments, each a string, a number or a boolean, and gives its answer's texts.
  const call = (command, values) => {
    for (const value of values) {
      const bytes = encoder.encode(typeof value === "string" ? value : String(Number(value)));
      bytesAt(exports.quillory_argument(bytes.length), bytes.length).set(bytes);
    }
    exports[`quillory_${command}`]();
    const texts = [];
    for (let k = 0, count = exports.quillory_answer_count(); k < count; ++k) {
      texts.push(decoder.decode(bytesAt(exports.quillory_answer_text(k), exports.quillory_answer_bytes(k))));
    }
    return texts;
  };
  const line = (command, ...values) => call(command, values)[0];

  // The puzzle and the game as texts, in the order that bindings.cpp reads and writes them.
  const puzzleTexts = (puzzle) =>
    [puzzle.statement, puzzle.letter1, puzzle.letter2, puzzle.countLetter1, puzzle.countLetter2, puzzle.countVowels];
  const gameTexts = (game) => [
    ...puzzleTexts(game.given), game.origin, game.level, game.date.year, game.date.month, game.date.day,
    game.dayNumber, game.checks, game.hints, ...game.revealed, game.hintBox, game.hintStep, game.solved,
    game.solvedChecks, game.solvedHints,
  ];
  // A reader of an answer's texts, in order.
  const reading = (texts) => {
    let next = 0;
    return {
      text: () => texts[next++],
      number: () => Number(texts[next++]),
      flag: () => texts[next++] === "1",
      rest: () => texts.slice(next),
    };
  };
  const readPuzzle = (read) => ({
    statement: read.text(), letter1: read.text(), letter2: read.text(),
    countLetter1: read.flag(), countLetter2: read.flag(), countVowels: read.flag(),
  });
  const readGame = (read) => ({
    given: readPuzzle(read), origin: read.text(), level: read.text(),
    date: { year: read.number(), month: read.number(), day: read.number() }, dayNumber: read.number(),
    checks: read.number(), hints: read.number(), revealed: [read.text(), read.text(), read.text()],
    hintBox: read.number(), hintStep: read.number(), solved: read.flag(), solvedChecks: read.number(),
    solvedHints: read.number(),
  });
  const readMarks = (read) => ({ marks: [read.text(), read.text(), read.text()], said: [read.text(), read.text(), read.text()] });
  const game = (command, values) => readGame(reading(call(command, values)));
  // The shown puzzle's six values, the game and the three guesses of a check, a hint or the standing marks.
  const play = (command, values) => reading(call(command, [...values.slice(0, 6), ...gameTexts(values[6]), ...values.slice(7)]));

  return {
    // TInputBox's values, in its order.
    InputBox: { Statement: 0, Letter1: 1, Letter2: 2, Guess1: 3, Guess2: 4, Guess3: 5, Instructions: 6, Answers: 7 },
    solve: (...puzzle) => line("solve", ...puzzle),
    longestText: (box) => Number(line("longestText", box)),
    textCutLine: (box) => line("textCutLine", box),
    announcement: (lines) => line("announcement", ...lines),
    guessBoxName: (letter1, letter2, count) => line("guessBoxName", letter1, letter2, count),
    howToPlayLines: () => call("howToPlayLines", []),
    startOverLine: () => line("startOverLine"),
    unreadableLinkLine: () => line("unreadableLinkLine"),
    linkDirectionControlsLine: () => line("linkDirectionControlsLine"),
    resultCopiedLine: () => line("resultCopiedLine"),
    resultToCopyLine: () => line("resultToCopyLine"),
    firstGame: (...puzzle) => game("firstGame", puzzle),
    madeGame: (...shownLevelSeed) => game("madeGame", shownLevelSeed),
    dayGame: (year, month, day) => game("dayGame", [year, month, day]),
    linkedGame: (...puzzleLevelDayNumber) => game("linkedGame", puzzleLevelDayNumber),
    startOver: (given) => game("startOver", gameTexts(given)),
    gameLine: (given) => line("gameLine", ...gameTexts(given)),
    shareText: (given, link) => line("shareText", ...gameTexts(given), link),
    puzzleFragment: (...values) => line("puzzleFragment", ...values.slice(0, 6), ...gameTexts(values[6]), values[7]),
    checkGame: (...values) => {
      const read = play("checkGame", values);
      return { game: readGame(read), lines: read.text(), ...readMarks(read), heard: read.rest() };
    },
    hintGame: (...values) => {
      const read = play("hintGame", values);
      return {
        game: readGame(read), lines: read.text(), step: read.number(), box: read.number(), word: read.text(),
        ...readMarks(read), heard: read.rest(),
      };
    },
    standingMarks: (...values) => readMarks(play("standingMarks", values)),
  };
}

// The engine's WebAssembly, which the page carries as the text of a data block, in base64
// (inline_page.cmake): read natively where the browser can, else through atob and a byte at a time, several
// times slower.
function engineOptions() {
  const base64 = document.getElementById("EngineWasm").textContent;
  if (Uint8Array.fromBase64) {
    return { wasmBinary: Uint8Array.fromBase64(base64) };
  }
  const text = atob(base64);
  const bytes = new Uint8Array(text.length);
  for (let at = 0; at < text.length; ++at) {
    bytes[at] = text.charCodeAt(at);
  }
  return { wasmBinary: bytes };
}

// The engine loads at once, before the page's script is read, which starts it.
const engineLoading = typeof WebAssembly === "object" ? createQuilloryEngine(engineOptions()) : null;
