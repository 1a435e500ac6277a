// SPDX-License-Identifier: MIT
// The game as the page holds it, in Debian's Chromium or Firefox ESR (QUILLORY_BROWSER, as browser.mjs reads
// it): an engine of its own in the built page (QUILLORY_PAGE), whose game goes through history.state and back,
// and whose fragment the browser's own URLSearchParams reads. Run by `ctest --preset web`.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { pathToFileURL } from "node:url";
import { cannotTestThePage, launchBrowser } from "./browser.mjs";

const pageUrl = pathToFileURL(process.env.QUILLORY_PAGE).href;
const InitialStatement = "This rectangle holds __________ L's, \n__________ N's, and __________ vowels \nin all.\n";
const initial = [InitialStatement, "L", "N", true, true, true];

const untestable = await cannotTestThePage();
let browser;
let page;

before(async () => {
  if (untestable) return;
  browser = await launchBrowser();
  page = await browser.newPage();
  await page.goto(pageUrl);
  await page.evaluate(async () => {
    window.testEngine = await createQuilloryEngine(engineOptions());
  });
});

after(async () => {
  await browser?.close();
});

describe("the page's game", untestable ? { skip: untestable } : {}, () => {
  test("keeps its progress through history.state, each command taking the game it returned", async () => {
    const played = await page.evaluate((puzzle) => {
      const engine = window.testEngine;
      // Each game goes into history.state and comes back as a clone before the next command takes it.
      const kept = (game) => {
        history.replaceState({ game }, "");
        return history.state.game;
      };
      let game = kept(engine.firstGame(...puzzle));
      const steps = [];
      for (let hint = 0; hint < 3; hint++) {
        const answer = engine.hintGame(...puzzle, game, "", "", "");
        steps.push([answer.step, answer.box, answer.word, answer.lines, answer.marks.join(" ")]);
        game = kept(answer.game);
      }
      const check = engine.checkGame(...puzzle, game, "six", "5", "16");
      game = kept(check.game);
      return {
        steps,
        check: [check.lines, check.marks.join(" "), check.said[0]],
        share: engine.shareText(game, "https://quillory.example/"),
        fresh: engine.startOver(game),
        origin: game.origin,
        level: game.level,
      };
    }, initial);
    assert.deepEqual(played.steps, [
      [1, 0, "", "Without its number words, the statement holds six L's: in \"rectangle\", \"holds\", \"L's\", \"vowels\" and \"all\".", "None None None"],
      [2, 0, "", "None of your guesses is a number yet, so it still holds six L's.", "None None None"],
      [3, 0, "six", "Hint: the count of L's is six.", "Revealed NotANumber NotANumber"],
    ]);
    assert.deepEqual(played.check, [
      "Six L's, five N's, sixteen vowels is correct!\nSolved in 1 check with 3 hints.",
      "Revealed Holds Holds",
      "Revealed by a hint",
    ]);
    assert.equal(played.share, "Quillory (Medium): solved in 1 check with 3 hints\nhttps://quillory.example/");
    assert.deepEqual([played.origin, played.level], ["First", "Medium"]);
    assert.deepEqual(
      [played.fresh.checks, played.fresh.hints, played.fresh.revealed, played.fresh.hintStep, played.fresh.solved],
      [0, 0, ["", "", ""], 0, false],
    );
  });

  test("gives the day's game from its date and from a link with its number", async () => {
    const days = await page.evaluate(() => {
      const engine = window.testEngine;
      const day = engine.dayGame(2027, 1, 2);
      const { statement, letter1, letter2, countLetter1, countLetter2, countVowels } = day.given;
      const shown = [statement, letter1, letter2, countLetter1, countLetter2, countVowels];
      const linked = engine.linkedGame(...shown, "Easy", 12);
      const other = engine.linkedGame(...shown, "hard", 13);
      return {
        day: [day.origin, day.level, day.dayNumber, day.date],
        line: engine.gameLine(day),
        linked: [linked.origin, linked.level, linked.dayNumber, linked.date],
        other: [other.origin, other.level, other.dayNumber],
      };
    });
    assert.deepEqual(days.day, ["Day", "Hard", 12, { year: 2027, month: 1, day: 2 }]);
    assert.match(days.line, /^Today's puzzle, No\. 12, 2 January 2027: /);
    assert.deepEqual(days.linked, days.day);
    assert.deepEqual(days.other, ["Link", "Hard", 0]);
  });

  test("writes its fragment as the browser's URLSearchParams does", async () => {
    const puzzles = [
      initial,
      ["Ça ~ *-._ +&=#% 😀 \t end", "é", "", true, false, true],
      ["'Tis \"quoted\" / [x] {y}", "T", "Y", false, false, false],
    ];
    for (const puzzle of puzzles) {
      const [ours, browsers] = await page.evaluate(([statement, a, b, on1, on2, on3]) => {
        const engine = window.testEngine;
        const game = engine.firstGame(statement, a, b, on1, on2, on3);
        const ours = engine.puzzleFragment(statement, a, b, on1, on2, on3, game, "Hard");
        const on = [on1, on2, on3].map(Number).join("");
        return [ours, `#${new URLSearchParams({ s: statement, a, b, on, level: "hard" })}`];
      }, puzzle);
      assert.equal(ours, browsers, `the fragment of ${JSON.stringify(puzzle[0])}`);
    }
    const daily = await page.evaluate(() => {
      const engine = window.testEngine;
      const day = engine.dayGame(2027, 1, 2);
      const { statement, letter1, letter2 } = day.given;
      const fragment = engine.puzzleFragment(statement, letter1, letter2, true, true, true, day, "Easy");
      return Object.fromEntries(new URLSearchParams(fragment.slice(1)));
    });
    assert.deepEqual(Object.keys(daily), ["s", "a", "b", "on", "level", "no"]);
    assert.deepEqual([daily.on, daily.level, daily.no], ["111", "easy", "12"]);
  });
});
