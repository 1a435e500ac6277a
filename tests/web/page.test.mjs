// SPDX-License-Identifier: MIT
// The web page in Debian's Chromium or Firefox ESR (QUILLORY_BROWSER, as browser.mjs reads it), opened from disk
// as a user would. Run by `ctest --preset web`, which sets QUILLORY_PAGE (the built page), QUILLORY_SOURCE_DIR
// (the checkout, for the window's layout and the engine tests' table of answers), and QUILLORY_HOMEPAGE and
// QUILLORY_CAPTION (the build's settings). What playwright-core's WebDriver BiDi driver cannot do in Firefox
// (read the accessibility tree, compose with an input method, emulate media, a time zone or JavaScript off,
// drag with the mouse) is left to Chromium, test by test, with the reason.
import { after, before, describe, test as everyShardTest } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";
import { isChromium, chromiumOnly, cannotTestThePage, launchBrowser } from "./browser.mjs";

// With QUILLORY_SHARD=K/N the suite runs in N processes side by side, this one taking every N-th test from the
// K-th; the test of what the whole visit requested and logged runs in each.
const [shard, shards] = (process.env.QUILLORY_SHARD ?? "1/1").split("/").map(Number);
let nextTest = 0;
const test = (...args) => {
  if (nextTest++ % shards === shard - 1) everyShardTest(...args);
};

const root = pathToFileURL(`${process.env.QUILLORY_SOURCE_DIR}/`);
const pageUrl = pathToFileURL(process.env.QUILLORY_PAGE).href;
const homepage = process.env.QUILLORY_HOMEPAGE;
const caption = process.env.QUILLORY_CAPTION;
const guessIds = ["Edit3", "Edit4", "Edit5"];
// Every box that takes text, in the order of the engine's boxes.
const textBoxIds = ["Memo1", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Memo2", "Memo3"];
const InitialStatement = "This rectangle holds __________ L's, \n__________ N's, and __________ vowels \nin all.\n";
const buttonIds = ["SolveitBtn", "CheckitBtn", "NewPuzzleBtn", "TodaysPuzzleBtn", "HintBtn", "StartOverBtn", "ShareBtn"];
// Every control that waits for the engine, in the page's order: the buttons and the level of New puzzle.
const commandIds = ["SolveitBtn", "CheckitBtn", "NewPuzzleBtn", "TodaysPuzzleBtn", "HintBtn", "StartOverBtn", "Level", "ShareBtn"];

// The string and boolean properties of the window's form as built, with its shared texts in, by widget name and
// property, and its tab order.
function designedForm() {
  const ui = readFileSync(process.env.QUILLORY_FORM1_UI, "utf8");
  const decode = (s) =>
    s.replace(/&quot;/g, '"').replace(/&apos;/g, "'").replace(/&#(\d+);/g, (_, code) => String.fromCodePoint(Number(code)))
      .replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&amp;/g, "&");
  const properties = {};
  const widget = /<widget class="(\w+)" name="(\w+)">([\s\S]*?)(?=<widget |<\/widget>)/g;
  for (const [, , name, body] of ui.matchAll(widget)) {
    properties[name] = {};
    for (const [, property, , value] of body.matchAll(/<property name="(\w+)">\s*<(string|bool)>([\s\S]*?)<\/\2>/g)) {
      properties[name][property] = decode(value);
    }
  }
  return properties;
}

function puzzleCases() {
  const unescape = (s) => s.replace(/\\(.)/g, (_, ch) => (ch === "n" ? "\n" : ch === "t" ? "\t" : ch));
  const rows = readFileSync(new URL("tests/engine/puzzle_cases.tsv", root), "utf8").split("\n");
  return rows
    .map((row, index) => ({ row, line: index + 1 }))
    .filter(({ row }) => row !== "" && !row.startsWith("#"))
    .map(({ row, line }) => {
      const [command, statement, letter1, letter2, switches, g1, g2, g3, answer, verdicts] = row.split("\t").map(unescape);
      return { line, command, statement, letters: [letter1, letter2], switches: switches.split(" ").map((s) => s === "on"),
               guesses: [g1, g2, g3], answer, verdicts: verdicts ? verdicts.split(" ") : [] };
    });
}

// Compares two texts, long ones too, by their lengths and their first difference, so that a failure says
// briefly what differs.
function assertSameText(actual, expected, what) {
  if (actual === expected) return;
  let at = 0;
  while (at < Math.min(actual.length, expected.length) && actual[at] === expected[at]) ++at;
  const near = (text) => JSON.stringify(text.slice(Math.max(0, at - 10), at + 30));
  assert.fail(`${what}: ${actual.length} characters where ${expected.length} were expected; from ${at}, ${near(actual)} instead of ${near(expected)}`);
}

// The first `count` characters of a text, each code point one, an emoji among them.
const firstCharacters = (text, count) => [...text].slice(0, count).join("");

// WCAG 2's contrast ratio of two colours given as [r, g, b].
function contrast(one, other) {
  const luminance = (rgb) => {
    const [r, g, b] = rgb.map((c) => (c / 255 <= 0.04045 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4));
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [a, b] = [luminance(one), luminance(other)];
  return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
}

// A mark's shape as a reader tells it, by the same rules as the window's tests: where the ink lies on a 3 x 3
// grid over the ink's own bounds. `pixels` is RGBA, row by row.
function markShape({ width, height, pixels }, ink) {
  const isInk = (x, y) => {
    const at = 4 * (y * width + x);
    return pixels[at + 3] > 128 && Math.abs(pixels[at] - ink[0]) + Math.abs(pixels[at + 1] - ink[1]) + Math.abs(pixels[at + 2] - ink[2]) < 100;
  };
  let [left, top, right, bottom] = [width, height, -1, -1];
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      if (isInk(x, y)) [left, top, right, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(right, x), Math.max(bottom, y)];
    }
  }
  if (right < 0) return "no mark";
  const [w, h] = [right - left + 1, bottom - top + 1];
  const share = [];
  for (let cell = 0; cell < 9; ++cell) {
    const [row, column] = [Math.floor(cell / 3), cell % 3];
    let [inked, all] = [0, 0];
    for (let y = top + Math.floor((h * row) / 3); y < top + Math.floor((h * (row + 1)) / 3); ++y) {
      for (let x = left + Math.floor((w * column) / 3); x < left + Math.floor((w * (column + 1)) / 3); ++x) {
        ++all;
        inked += isInk(x, y) ? 1 : 0;
      }
    }
    share.push(all > 0 ? Math.floor((100 * inked) / all) : 0);
  }
  const full = (cell) => share[cell] >= 20;
  const empty = (cell) => share[cell] <= 5;
  if (empty(0) && empty(1) && full(2) && empty(8)) return "tick";
  if (full(0) && full(2) && full(6) && full(8) && full(4) && share[1] < 30) return "cross";
  if (full(1) && full(7) && empty(6) && empty(8)) return "question mark";
  if (share[0] < 10 && full(1) && share[2] < 10 && full(3) && full(4) && full(5) && full(6) && full(8)) return "star";
  return share.join(" ");
}

let browser;
let page;
const requests = [];
const problems = [];

// A fresh visit, of the page or of a link to it; `setUp` runs in the page before any of its scripts.
async function openPage(options = {}, setUp = undefined, ready = true, url = pageUrl) {
  const context = await browser.newContext(options);
  const opened = await context.newPage();
  opened.on("request", (request) => requests.push(request.url()));
  opened.on("console", (message) => { if (message.type() === "error" || message.type() === "warning") problems.push(message.text()); });
  opened.on("pageerror", (error) => problems.push(String(error)));
  if (setUp) await opened.addInitScript(setUp);
  await opened.goto(url);
  if (ready) await opened.waitForFunction(() => !document.getElementById("CheckitBtn").disabled);
  return opened;
}

// Fills a box with a text of thousands of characters. Playwright's WebDriver BiDi driver types a fill key by
// key, which takes minutes for a full box, so in Firefox the text goes in by script, with the input event of a
// fill.
async function fillLong(p, selector, text) {
  if (isChromium) return p.fill(selector, text);
  await p.$eval(selector, (box, text) => {
    box.focus();
    box.value = text;
    box.dispatchEvent(new InputEvent("input", { bubbles: true, inputType: "insertReplacementText" }));
  }, text);
}

async function setControls(p, { statement, letters, switches, guesses }) {
  await p.evaluate(({ statement, letters, switches, guesses }) => {
    const set = (id, value) => { document.getElementById(id).value = value; };
    set("Memo1", statement);
    set("Edit1", letters[0]);
    set("Edit2", letters[1]);
    ["CheckBox1", "CheckBox2", "CheckBox3"].forEach((id, k) => { document.getElementById(id).checked = switches[k]; });
    ["Edit3", "Edit4", "Edit5"].forEach((id, k) => set(id, guesses[k]));
  }, { statement, letters, switches, guesses });
}

// What a screen reader is told of each control: its role, name and description in Chromium's accessibility
// tree, read once for them all.
async function accessibleAll(p, ids) {
  const session = await p.context().newCDPSession(p);
  const { nodes } = await session.send("Accessibility.getFullAXTree");
  const told = [];
  for (const id of ids) {
    const element = await session.send("Runtime.evaluate", { expression: `document.getElementById(${JSON.stringify(id)})` });
    const { node } = await session.send("DOM.describeNode", { objectId: element.result.objectId });
    const found = nodes.find((n) => n.backendDOMNodeId === node.backendNodeId);
    told.push({ role: found?.role?.value, name: found?.name?.value ?? "", description: found?.description?.value ?? "" });
  }
  await session.detach();
  return told;
}

const accessible = async (p, id) => (await accessibleAll(p, [id]))[0];

// What the accessibility tree gives a reader of the guess boxes' marks: the nodes, not ignored, of the marks
// and anything drawn in them, and every image with no name, which a reader would announce as "image".
async function exposedMarks(p) {
  const session = await p.context().newCDPSession(p);
  const { nodes } = await session.send("Accessibility.getFullAXTree");
  const { root } = await session.send("DOM.getDocument", { depth: -1 });
  const { nodeIds } = await session.send("DOM.querySelectorAll", { nodeId: root.nodeId, selector: ".mark, .mark *" });
  const inMarks = new Set();
  for (const nodeId of nodeIds) inMarks.add((await session.send("DOM.describeNode", { nodeId })).node.backendNodeId);
  await session.detach();
  return nodes.filter((n) => !n.ignored && (inMarks.has(n.backendDOMNodeId) || (n.role?.value === "image" && !n.name?.value)))
    .map((n) => `${n.role?.value} "${n.name?.value ?? ""}"`);
}

// The engine's own texts and limits, from an instance of its own in the page: the one source that the page and
// the window both take them from.
async function engineTexts(p) {
  return p.evaluate(async () => {
    const engine = await createQuilloryEngine(engineOptions());
    const boxes = ["Statement", "Letter1", "Letter2", "Guess1", "Guess2", "Guess3", "Instructions", "Answers"];
    const judged = (...puzzle) => (...guesses) =>
      engine.checkGame(...puzzle, engine.firstGame(...puzzle), ...guesses).said;
    const said = judged("", "L", "N", true, true, true)("0", "x", "0");
    const held = judged("__________ vowels: aaaaaaaaaaaaaaaa", "L", "N", false, false, true)("", "", "21");
    const failed = judged("", "L", "N", false, false, true)("", "", "0");
    // Three hints on the first puzzle reveal the first count.
    const first = [document.getElementById("Memo1").defaultValue, "L", "N", true, true, true];
    let hinted = { game: engine.firstGame(...first) };
    for (let step = 0; step < 3; ++step) hinted = engine.hintGame(...first, hinted.game, "", "", "");
    return {
      limits: boxes.map((box) => engine.longestText(engine.InputBox[box])),
      cutLines: boxes.map((box) => engine.textCutLine(engine.InputBox[box])),
      directionControlsLine: engine.linkDirectionControlsLine(),
      verdictTexts: { NotTested: "", Holds: held[2], DoesNotHold: failed[2], NotANumber: said[1], Revealed: hinted.said[0] },
    };
  });
}

// Each guess box as it shows: its tooltip, its accessible description, and the shape of the mark drawn over
// it in its own text colour.
async function shownVerdicts(p) {
  const told = isChromium ? await accessibleAll(p, guessIds) : null;
  const shown = [];
  for (const [k, id] of guessIds.entries()) {
    const { title, ink, mark } = await p.evaluate((id) => {
      const box = document.getElementById(id);
      box.parentElement.scrollIntoView({ block: "nearest" });  // a mark out of view cannot be photographed
      const r = box.parentElement.querySelector(".mark").getBoundingClientRect();
      return { title: box.title, ink: getComputedStyle(box).color.match(/[\d.]+/g).slice(0, 3).map(Number),
               mark: { x: r.x, y: r.y, width: r.width, height: r.height } };
    }, id);
    const png = await p.screenshot({ clip: mark });
    const picture = await decoder.evaluate(async (base64) => {
      const bitmap = await createImageBitmap(new Blob([Uint8Array.from(atob(base64), (ch) => ch.charCodeAt(0))]));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext("2d");
      context.drawImage(bitmap, 0, 0);
      return { width: bitmap.width, height: bitmap.height, pixels: Array.from(context.getImageData(0, 0, bitmap.width, bitmap.height).data) };
    }, png.toString("base64"));
    shown.push({ title, ...(told && { description: told[k].description }), mark: markShape(picture, ink) });
  }
  return shown;
}

// The text of the live region, each time it changes.
async function recordAnnouncements(p) {
  await p.evaluate(() => {
    window.announced = [];
    new MutationObserver(() => window.announced.push(document.getElementById("Announcer").textContent))
      .observe(document.getElementById("Announcer"), { childList: true, characterData: true, subtree: true });
  });
}

async function waitForAnnouncement(p, count) {
  await p.waitForFunction((count) => window.announced.filter((text) => text !== "").length >= count, count);
  return p.evaluate(() => window.announced);
}

let decoder;
let texts;

// A guess box's description: its verdict, where it has one, then what it takes, as the label above the boxes
// says it.
const described = (said) => (said ? `${said}. ${designedForm().Label2.text}` : designedForm().Label2.text);
// A guess box as shownVerdicts should find it: its description only where the accessibility tree is read.
const verdictShown = (said, mark) => ({ title: said, ...(isChromium && { description: described(said) }), mark });

const untestable = await cannotTestThePage();

before(async () => {
  if (untestable) return;
  browser = await launchBrowser();
  decoder = await (await browser.newContext()).newPage();
  page = await openPage();
  texts = await engineTexts(page);
});

after(async () => {
  await browser?.close();
});

describe("the page", untestable ? { skip: untestable } : {}, () => {
  test("holds the window's texts, names and initial values", async () => {
    const ui = designedForm();
    const shown = await page.evaluate(() => {
      const value = (id) => document.getElementById(id).value;
      const text = (id) => document.getElementById(id).textContent;
      const label = (id) => document.querySelector(`label[for=${id}]`).textContent;
      const checked = (id) => String(document.getElementById(id).checked);
      return {
        Memo1: { plainText: value("Memo1") }, Memo3: { plainText: value("Memo3") },
        Edit1: { text: value("Edit1") }, Edit2: { text: value("Edit2") },
        Edit3: { text: value("Edit3") }, Edit4: { text: value("Edit4") }, Edit5: { text: value("Edit5") },
        CheckBox1: { text: label("CheckBox1"), checked: checked("CheckBox1") },
        CheckBox2: { text: label("CheckBox2"), checked: checked("CheckBox2") },
        CheckBox3: { text: label("CheckBox3"), checked: checked("CheckBox3") },
        SolveitBtn: { text: text("SolveitBtn") }, CheckitBtn: { text: text("CheckitBtn") },
        Label1: { text: text("Label1") }, Label2: { text: text("Label2") },
        TForm1: { windowTitle: document.title },
      };
    });
    for (const [name, properties] of Object.entries(shown)) {
      for (const [property, value] of Object.entries(properties)) {
        assert.equal(value, ui[name][property], `${name} ${property}`);
      }
    }

    // The page's own instructions: the window's rules in paragraphs that reflow at any width, naming the
    // page's buttons as they show and no place that only the window's arrangement has.
    const instructions = await page.inputValue("#Memo2");
    const paragraphs = instructions.split("\n\n");
    assert.equal(paragraphs.length, 3, instructions);
    assert.ok(paragraphs.every((paragraph) => !paragraph.includes("\n") && paragraph === paragraph.trim()), instructions);
    for (const button of ["SolveitBtn", "CheckitBtn"]) {
      assert.ok(instructions.includes(`"${ui[button].text}"`), `the instructions name ${ui[button].text}`);
    }
    assert.doesNotMatch(instructions, /at right/);
    assert.equal(instructions.match(/cannot exceed (\d+)\./)?.[1], ui.Memo2.plainText.match(/cannot exceed (\d+)\./)[1]);
    assert.equal(await page.getAttribute("#StaticText1", "href"), homepage);
  });

  const treeOnlyInChromium = chromiumOnly("the accessibility tree is read through its DevTools protocol");
  test("names and describes each control for assistive technology as the window does", treeOnlyInChromium, async () => {
    const ui = designedForm();
    for (const [name, properties] of Object.entries(ui)) {
      // The labels' names are their texts, compared above; the page's own landmark names the puzzle.
      if (properties.accessibleName === undefined || ["Label1", "Label2", "Panel1"].includes(name)) continue;
      const { name: said, description } = await accessible(page, name);
      assert.equal(said, properties.accessibleName, `accessible name of ${name}`);
      assert.equal(description, properties.accessibleDescription ?? "", `accessible description of ${name}`);
    }
    const link = await accessible(page, "StaticText1");
    assert.deepEqual(link, { role: "link", name: caption, description: ui.StaticText1.accessibleDescription });
  });

  test("names the letter switches and the guess boxes by their letters", treeOnlyInChromium, async () => {
    const p = await openPage();
    assert.equal((await accessible(p, "CheckBox1")).name, "Count occurrences of letter L");
    assert.equal((await accessible(p, "CheckBox2")).name, "Count occurrences of letter N");
    await p.fill("#Edit2", "Q");
    assert.equal((await accessible(p, "CheckBox2")).name, "Count occurrences of letter Q");
    // The guess boxes are named by their counts, and so by the letters as their boxes hold them.
    await p.fill("#Edit1", "T");
    const names = async () => Promise.all(guessIds.map(async (id) => (await accessible(p, id)).name));
    assert.deepEqual(await names(), ["Guess for the count of T's", "Guess for the count of Q's", "Guess for the count of vowels"]);
    await p.context().close();
  });

  test("has a heading, a description and no draft ARIA", async () => {
    const found = await page.evaluate(() => ({
      heading: [...document.querySelectorAll("h1")].map((h) => h.textContent),
      description: document.querySelector('meta[name="description"]')?.content ?? "",
      draft: document.querySelectorAll("[aria-description]").length,
    }));
    assert.deepEqual(found.heading, ["Quillory"]);
    assert.match(found.description, /word puzzle/);
    assert.equal(found.draft, 0);
  });

  test("gives the engine's answers through its controls", async () => {
    const cases = puzzleCases();
    assert.notEqual(cases.length, 0);
    for (const c of cases) {
      await setControls(page, c);
      await page.click(c.command === "solve" ? "#SolveitBtn" : "#CheckitBtn");
      // The check that first solves the first puzzle as given says how, on a line of its own after the
      // engine's answer.
      const answer = await page.inputValue("#Memo3");
      const solvedNow = c.answer.endsWith(" is correct!") && answer.startsWith(`${c.answer}\nSolved in `);
      assert.equal(solvedNow ? c.answer : answer, c.answer, `puzzle_cases.tsv line ${c.line}`);
      if (c.command === "check") {
        const titles = await page.evaluate(() => ["Edit3", "Edit4", "Edit5"].map((id) => document.getElementById(id).title));
        assert.deepEqual(titles, c.verdicts.map((v) => texts.verdictTexts[v]), `verdicts, line ${c.line}`);
      }
    }
  });

  // Where the browser lacks toWellFormed too, as Firefox 115 and Safari before 16.4 do.
  for (const wellFormed of ["built in", "missing"]) {
    test(`sends a lone surrogate to the engine as U+FFFD and an emoji as itself, with toWellFormed ${wellFormed}`, async () => {
      const p = await openPage({}, wellFormed === "missing" ? () => { delete String.prototype.toWellFormed; } : undefined);
      await setControls(p, { statement: "\uD800 __________", letters: ["\uFFFD", "N"], switches: [true, false, false], guesses: ["", "", ""] });
      await p.click("#SolveitBtn");
      assert.equal(await p.inputValue("#Memo3"), "\nOne \uFFFD's, ");
      await setControls(p, { statement: InitialStatement, letters: ["L", "N"], switches: [true, true, true], guesses: ["six", "\uDC00", "16"] });
      await p.click("#CheckitBtn");
      assert.equal(await p.inputValue("#Memo3"), 'Sorry, "\uFFFD" is not a number from 0 to 99');
      // A whole surrogate pair, an emoji typed as a player types it, goes to the engine as itself.
      await setControls(p, { statement: "", letters: ["", "N"], switches: [true, false, false], guesses: ["", "", ""] });
      await p.type("#Memo1", "\u{1F600} __________");
      await p.type("#Edit1", "\u{1F600}");
      await p.click("#SolveitBtn");
      assert.equal(await p.inputValue("#Memo3"), "\nOne \u{1F600}'s, ");
      await p.context().close();
    });
  }

  // Firefox's default scheme is light, the one that its driver can show.
  const emulatesMedia = (scheme) => (scheme === "light" ? {} : chromiumOnly("Firefox's driver emulates no colour scheme or forced colours"));
  for (const [scheme, options] of [["light", { colorScheme: "light" }], ["dark", { colorScheme: "dark" }], ["forced colours", { forcedColors: "active" }]]) {
    test(`marks each guess by shape, in its box's colour, in ${scheme}`, emulatesMedia(scheme), async () => {
      const p = await openPage({ ...options, deviceScaleFactor: 2 });
      const rows = [
        [["six", "5", "sixteen"], ["Holds", "Holds", "Holds"], ["tick", "tick", "tick"]],
        [["six", "4", "sixteen"], ["Holds", "DoesNotHold", "Holds"], ["tick", "cross", "tick"]],
        [["six", "banana", "sixteen"], ["NotTested", "NotANumber", "NotTested"], ["no mark", "question mark", "no mark"]],
      ];
      for (const [guesses, verdicts, marks] of rows) {
        await setControls(p, { statement: InitialStatement, letters: ["L", "N"], switches: [true, true, true], guesses });
        await p.click("#CheckitBtn");
        const said = verdicts.map((v) => texts.verdictTexts[v]);
        assert.deepEqual(await shownVerdicts(p), said.map((text, k) => verdictShown(text, marks[k])), guesses.join(" "));
        if (isChromium) assert.deepEqual(await exposedMarks(p), [], `marks hidden from assistive technology, ${guesses.join(" ")}`);
      }
      // A count that three hints revealed, then checked with the others.
      await setControls(p, { statement: InitialStatement, letters: ["L", "N"], switches: [true, true, true], guesses: ["0", "5", "0"] });
      for (const button of ["#HintBtn", "#HintBtn", "#HintBtn", "#CheckitBtn"]) await p.click(button);
      const said = [texts.verdictTexts.Revealed, texts.verdictTexts.DoesNotHold, texts.verdictTexts.DoesNotHold];
      assert.deepEqual(await shownVerdicts(p), said.map((text, k) => verdictShown(text, ["star", "cross", "cross"][k])), "revealed");
      await p.context().close();
    });
  }

  test("keeps each mark inside its box, whatever the font and the spacing of the text", async () => {
    const p = await openPage({ viewport: { width: 700, height: 900 } });
    await setControls(p, { statement: InitialStatement, letters: ["L", "N"], switches: [true, true, true], guesses: ["six", "4", "banana"] });
    // WCAG 1.4.12's text spacing, another face and a larger size.
    await p.addStyleTag({ content: "* { line-height: 1.5 !important; letter-spacing: 0.12em !important; word-spacing: 0.16em !important; font-family: 'DejaVu Serif', serif !important; } #Label2 { font-size: 2rem !important; }" });
    for (const guesses of [["six", "4", "sixteen"], ["six", "banana", "sixteen"]]) {
      await setControls(p, { statement: InitialStatement, letters: ["L", "N"], switches: [true, true, true], guesses });
      await p.click("#CheckitBtn");
      const placed = await p.evaluate(() => ["Edit3", "Edit4", "Edit5"].map((id) => {
        const box = document.getElementById(id).getBoundingClientRect();
        const svg = document.getElementById(id).parentElement.querySelector(".mark svg");
        if (!svg) return "no mark";
        const mark = svg.getBoundingClientRect();
        return mark.left >= box.left && mark.right <= box.right && mark.top >= box.top && mark.bottom <= box.bottom ? "inside" : `${mark.left}..${mark.right} outside ${box.left}..${box.right}`;
      }));
      assert.deepEqual(placed.filter((where) => where !== "no mark"), placed.filter((where) => where !== "no mark").map(() => "inside"));
    }
    await p.context().close();
  });

  const changes = [
    ["the statement", (p) => p.type("#Memo1", "x")],
    ["the first letter", (p) => p.type("#Edit1", "x")],
    ["the second letter", (p) => p.type("#Edit2", "x")],
    ["the first guess", (p) => p.type("#Edit3", "x")],
    ["the second guess", (p) => p.type("#Edit4", "x")],
    ["the vowel guess", (p) => p.type("#Edit5", "x")],
    ["the first switch", (p) => p.click("#CheckBox1")],
    ["the second switch", (p) => p.click("#CheckBox2")],
    ["the vowel switch", (p) => p.click("#CheckBox3")],
    ["Solve", (p) => p.click("#SolveitBtn")],
  ];
  test("takes the marks away when anything a check read changes, and on Solve", async () => {
    const p = await openPage({ deviceScaleFactor: 2 });
    for (const [what, change] of changes) {
      await setControls(p, { statement: InitialStatement, letters: ["L", "N"], switches: [true, true, true], guesses: ["six", "4", "sixteen"] });
      await p.click("#CheckitBtn");
      const titles = () => p.evaluate(() => ["Edit3", "Edit4", "Edit5"].map((id) => document.getElementById(id).title));
      assert.deepEqual(await titles(), ["Holds", "DoesNotHold", "Holds"].map((v) => texts.verdictTexts[v]), what);
      const line = await p.inputValue("#Memo3");
      await change(p);
      assert.deepEqual(await shownVerdicts(p), Array(3).fill(verdictShown("", "no mark")), what);
      if (isChromium) assert.deepEqual(await exposedMarks(p), [], `${what}: nothing of the marks left for assistive technology`);
      if (what !== "Solve") assert.equal(await p.inputValue("#Memo3"), line, what);
    }
    await p.context().close();
  });

  test("checks on Enter in a guess box, but not on the Enter that ends a composition", async () => {
    const p = await openPage();
    await setControls(p, { statement: InitialStatement, letters: ["L", "N"], switches: [true, true, true], guesses: ["six", "4", "x"] });
    await p.focus("#Edit4");
    await p.evaluate(() => {
      for (const composing of [{ isComposing: true }, { keyCode: 229 }]) {
        document.getElementById("Edit4").dispatchEvent(new KeyboardEvent("keydown", { key: "Enter", bubbles: true, cancelable: true, ...composing }));
      }
    });
    assert.equal(await p.inputValue("#Memo3"), "Answer displays here.");
    await p.keyboard.press("Enter");
    assert.equal(await p.inputValue("#Memo3"), 'Sorry, "x" is not a number from 0 to 99');
    assert.equal(await p.evaluate(() => document.activeElement.id), "Edit4");
    await p.context().close();
  });

  test("announces each answer briefly, a sentence a line, and again when it repeats", async () => {
    const p = await openPage();
    assert.equal(await p.getAttribute("#Announcer", "aria-live"), "polite");
    await recordAnnouncements(p);
    await p.click("#SolveitBtn");
    await p.click("#SolveitBtn");
    const solved = "Six L's, five N's, sixteen vowels. Six L's, seven N's, seventeen vowels.";
    // Said again as one change, made at once: a no-break space, which nothing speaks, tells it from the last.
    assert.deepEqual(await waitForAnnouncement(p, 2), [solved, `${solved}\u00a0`]);

    // A check, by Enter in each guess box or by the button, says the line and then every count's verdict,
    // by its letter; a count switched off is left out.
    await setControls(p, { statement: InitialStatement, letters: ["L", "N"], switches: [true, true, true], guesses: ["six", "4", "sixteen"] });
    const line = "Sorry, Six L's, four N's, sixteen vowels Is not a solution.";
    const verdicts = "L's: this count holds. N's: this count does not hold. Vowels: this count holds.";
    const heard = [["#Edit3", "Enter"], ["#Edit4", "Enter"], ["#Edit5", "Enter"], ["#CheckitBtn", "Space"]];
    for (const [k, [selector, key]] of heard.entries()) {
      await p.focus(selector);
      await p.keyboard.press(key);
      assert.equal((await waitForAnnouncement(p, 3 + k)).at(-1).trim(), `${line} ${verdicts}`, selector);
    }
    await p.click("#CheckBox2");
    await p.click("#CheckitBtn");
    assert.equal((await waitForAnnouncement(p, 3 + heard.length)).at(-1).trim(),
                 "Sorry, Six L's, sixteen vowels Is not a solution. L's: this count holds. Vowels: this count does not hold.");
    await p.click("#CheckBox2");

    // A filling too long to hear whole: its start, and a word that the rest is in the answer box, which holds
    // all of it.
    const letter = `L${"x".repeat(300)}`;
    await p.fill("#Edit1", letter);
    await p.click("#SolveitBtn");
    const announced = (await waitForAnnouncement(p, 4 + heard.length)).at(-1);
    assert.equal(announced, `Six ${letter.slice(0, 245)}\u2026 The rest is in the answer box.`);
    assert.equal(await p.inputValue("#Memo3"), `\nSix ${letter}'s, five N's, sixteen vowels\n\nSix ${letter}'s, seven N's, seventeen vowels`);
    await p.context().close();
  });

  // Whether the answer box says that `id` was cut, and holds `shown` if that is the answer box itself, where the
  // line follows what was kept; the other boxes' lines replace the answer box's text, emptied beforehand.
  const saysCut = async (p, id, cut, shown) => {
    const line = texts.cutLines[textBoxIds.indexOf(id)];
    if (id !== "Memo3") {
      assert.equal(await p.inputValue("#Memo3"), cut ? line : "", `${id} ${cut ? "said" : "not said"} cut`);
      return;
    }
    // The line comes once the browser has inserted what fits; a task queued after that one runs after it.
    await p.evaluate(() => new Promise((resolve) => setTimeout(resolve)));
    assertSameText(await p.inputValue("#Memo3"), cut ? `${shown}\n${line}` : shown, `Memo3 ${cut ? "said" : "not said"} cut`);
  };
  const pasteContext = async () => {
    const context = await browser.newContext();
    // Firefox lets a page write the clipboard unasked, and its driver grants no permission to every origin.
    if (isChromium) await context.grantPermissions(["clipboard-read", "clipboard-write"]);
    const p = await context.newPage();
    await p.goto(pageUrl);
    await p.waitForFunction(() => !document.getElementById("CheckitBtn").disabled);
    return p;
  };

  test("cuts a paste to each box's limit on whole characters, says so, and undoes it", async () => {
    const p = await pasteContext();
    await recordAnnouncements(p);
    // As in the window's tests: seven characters a piece, the last an emoji of two UTF-16 code units; nine
    // characters held leave room for whole pieces and six more, so the cut falls just before an emoji.
    const piece = "123456\u{1F600}";
    for (const [k, id] of textBoxIds.entries()) {
      const limit = texts.limits[k];
      const held = "a".repeat(8);
      await p.fill(`#${id}`, held);
      if (id !== "Memo3") await p.fill("#Memo3", "");
      await p.focus(`#${id}`);
      await p.keyboard.press("Control+End");
      await p.keyboard.type("#");
      await p.evaluate((text) => navigator.clipboard.writeText(text), piece.repeat(Math.ceil((3 * limit) / piece.length)));
      const announcements = (await p.evaluate(() => window.announced)).filter((text) => text !== "").length;
      await p.keyboard.press("Control+V");
      const kept = `${held}#${firstCharacters(piece.repeat(limit), limit - 9)}`;
      await saysCut(p, id, true, kept);
      const shown = await p.inputValue(`#${id}`);
      if (id !== "Memo3") assertSameText(shown, kept, id);
      if (id === "Memo3") {
        const { scrollTop, clientHeight, scrollHeight } = await p.$eval("#Memo3", (box) => ({ scrollTop: box.scrollTop, clientHeight: box.clientHeight, scrollHeight: box.scrollHeight }));
        assert.ok(scrollTop + clientHeight >= scrollHeight - 1, `the answer box's line out of view: ${scrollTop} + ${clientHeight} of ${scrollHeight}`);
      }
      assert.equal([...kept].length, limit);
      assert.equal((await waitForAnnouncement(p, announcements + 1)).at(-1), texts.cutLines[k], `${id} announced`);
      // An emoji typed into the full box is refused, and said too; the answer box, past its limit with the
      // line, says it once.
      if (id !== "Memo3") await p.evaluate(() => { document.getElementById("Memo3").value = ""; });
      await p.keyboard.type("\u{1F600}");
      await saysCut(p, id, true, kept);
      assertSameText(await p.inputValue(`#${id}`), shown, `${id} after the emoji`);
      // Undo takes back the paste, and in the answer box first the line that followed it.
      if (id === "Memo3") {
        await p.keyboard.press("Control+Z");
        assertSameText(await p.inputValue("#Memo3"), kept, "Memo3 undone once");
      }
      await p.keyboard.press("Control+Z");
      assertSameText(await p.inputValue(`#${id}`), `${held}#`, `${id} undone`);
    }
    // Return in a full statement adds no line.
    await fillLong(p, "#Memo1", "a".repeat(texts.limits[0]));
    await p.focus("#Memo1");
    await p.keyboard.press("Control+End");
    await p.keyboard.press("Enter");
    assert.equal((await p.inputValue("#Memo1")).length, texts.limits[0]);
    assert.equal(await p.inputValue("#Memo3"), texts.cutLines[0]);
    await p.context().close();
  });

  test("adds its line to a full answer box where execCommand cannot edit a text area", async () => {
    const p = await openPage({}, () => { document.execCommand = () => false; });
    const full = "a".repeat(texts.limits[textBoxIds.indexOf("Memo3")]);
    await fillLong(p, "#Memo3", full);
    await p.focus("#Memo3");
    await p.keyboard.type("z");
    await saysCut(p, "Memo3", true, full);
    await p.context().close();
  });

  // Each box, all eight, filled near or to its limit of L characters: the box holds `held` with its last
  // `selected` characters selected, takes a paste, a keystroke or an input method's correction of its last
  // characters, and then shows `shown`, saying it cut only when it did.
  const a = (n) => "a".repeat(n);
  const b = (n) => "b".repeat(n);
  const emoji = (n) => "\u{1F600}".repeat(n);
  const mixed = (n) => firstCharacters("a\u{1F600}".repeat(n), n);
  const fillings = [
    ["a paste of emoji that fills it", (L) => ({ held: "", selected: 0, paste: emoji(L), shown: emoji(L), cut: false })],
    ["a paste of one emoji more than it holds", (L) => ({ held: "", selected: 0, paste: emoji(L + 1), shown: emoji(L), cut: true })],
    ["a paste of letters and emoji one longer than its room", (L) => ({ held: a(8), selected: 0, paste: mixed(L - 7), shown: a(8) + mixed(L - 8), cut: true })],
    ["an emoji typed into the last place", (L) => ({ held: a(L - 1), selected: 0, type: emoji(1), shown: a(L - 1) + emoji(1), cut: false })],
    ["an input method's emoji in a full box, as many as the letters they replace", (L) => ({ held: a(L - 3) + "ccc", selected: 0, compose: [emoji(3), 3], shown: a(L - 3) + emoji(3), cut: false })],
    ["an input method's emoji in a full box, one more than the letters they replace", (L) => ({ held: a(L - 3) + "ccc", selected: 0, compose: [emoji(4), 3], shown: a(L - 3) + emoji(3), cut: true })],
    ["a paste that exactly fits", (L) => ({ held: a(8), selected: 0, paste: b(L - 8), shown: a(8) + b(L - 8), cut: false })],
    ["a paste over a selection in a full box that fits in its room", (L) => ({ held: a(L), selected: 5, paste: b(5), shown: a(L - 5) + b(5), cut: false })],
    ["a paste over a selection in a full box one longer than its room", (L) => ({ held: a(L), selected: 5, paste: b(6), shown: a(L - 5) + b(5), cut: true })],
    ["an input method's correction in a full box, as long as what it replaces", (L) => ({ held: a(L - 3) + "ccc", selected: 0, compose: ["ddd", 3], shown: a(L - 3) + "ddd", cut: false })],
    ["an input method's correction in a full box, one longer than what it replaces", (L) => ({ held: a(L - 3) + "ccc", selected: 0, compose: ["dddd", 3], shown: a(L - 3) + "ddd", cut: true })],
    ["the last character that fits, typed", (L) => ({ held: a(L - 1), selected: 0, type: "z", shown: `${a(L - 1)}z`, cut: false })],
  ];
  test("fills each box to its limit, and says it cut only when it did", async () => {
    const p = await pasteContext();
    const session = isChromium ? await p.context().newCDPSession(p) : null;
    for (const [what, filling] of fillings) {
      // An input method's composition is sent through Chromium's DevTools protocol, which Firefox lacks.
      if (!isChromium && filling(texts.limits[0]).compose) continue;
      for (const [k, id] of textBoxIds.entries()) {
        const { held, selected, paste, compose, type, shown, cut } = filling(texts.limits[k]);
        await fillLong(p, `#${id}`, held);
        if (id !== "Memo3") await p.fill("#Memo3", "");
        await p.focus(`#${id}`);
        await p.evaluate(({ id, selected }) => {
          const box = document.getElementById(id);
          box.setSelectionRange(box.value.length - selected, box.value.length);
        }, { id, selected });
        if (paste !== undefined) {
          await p.evaluate((text) => navigator.clipboard.writeText(text), paste);
          await p.keyboard.press("Control+V");
        } else if (type !== undefined) {
          await p.keyboard.type(type);
        } else {
          // What an input method sends when it corrects the word before the caret: a composition over it, then
          // its commit.
          const [text, replaced] = compose;
          await session.send("Input.imeSetComposition", { text, selectionStart: text.length, selectionEnd: text.length,
                                                          replacementStart: held.length - replaced, replacementEnd: held.length });
          await session.send("Input.insertText", { text });
        }
        if (id !== "Memo3") assertSameText(await p.inputValue(`#${id}`), shown, `${what}: ${id}`);
        await saysCut(p, id, cut, shown);
      }
    }
    await p.context().close();
  });

  // A selection at the start of the box `from`, which holds `source`, dragged with the mouse into the box `into`,
  // which holds letters x and room for `room` characters more once the dragged text has left it: a drop that
  // will be cut is a copy, so that the source keeps what it had, and a drop that fits whole stays a move, inside
  // one box too. A copy (Ctrl held) keeps the dragged text where it was, in the box it goes into too, and so
  // takes only the room beside all that box holds.
  const drops = [
    ["a drop that will be cut is a copy", { from: "Memo1", into: "Edit3", source: "hello world", dragged: "hello", room: 3, kept: "hel", cut: true }],
    ["a drop of emoji that will be cut is a copy, on whole characters", { from: "Memo1", into: "Edit3", source: "\u{1F600}\u{1F600} world", dragged: "\u{1F600}\u{1F600}", room: 1, kept: "\u{1F600}", cut: true }],
    ["a drop that exactly fits is a move", { from: "Memo1", into: "Edit3", source: "hello world", dragged: "hello", room: 5, kept: "hello", cut: false }],
    ["a drop of emoji that fits in characters, not in code units, is a move", { from: "Memo1", into: "Edit3", source: "\u{1F600}\u{1F600} world", dragged: "\u{1F600}\u{1F600}", room: 2, kept: "\u{1F600}\u{1F600}", cut: false }],
    ["a move inside a full box is a move", { from: "Edit3", into: "Edit3", source: "hello", dragged: "hello", room: 0, kept: "hello", cut: false }],
    ["a copy inside a full one-line box puts nothing in", { from: "Edit3", into: "Edit3", source: "hello", dragged: "hel", room: 0, copy: true, kept: "", cut: true }],
    ["a copy inside a multi-line box takes its room", { from: "Memo1", into: "Memo1", source: "hello", dragged: "hel", room: 2, copy: true, kept: "he", cut: true }],
    ["a copy that will be cut, into a text area", { from: "Edit3", into: "Memo1", source: "hello", dragged: "hello", room: 3, copy: true, kept: "hel", cut: true }],
  ];
  const dragsOnlyInChromium = chromiumOnly("WebDriver BiDi's pointer actions start no drag in Firefox");
  for (const [what, { from, into, source, dragged, room, copy = false, kept, cut }] of drops) {
    test(`drags text with the mouse: ${what}`, dragsOnlyInChromium, async () => {
      const p = await openPage();
      const inside = from === into;
      const held = "x".repeat(texts.limits[textBoxIds.indexOf(into)] - room - (inside ? [...source].length : 0));
      const before = inside ? source + held : source;
      // A press in the box first, as a hand selecting there makes: without one, Chromium starts no drag from
      // the selection of a long text set by script.
      const start = await p.locator(`#${from}`).boundingBox();
      await p.mouse.click(start.x + 8, start.y + Math.min(10, start.height / 2));
      await p.evaluate(({ from, into, before, held, dragged }) => {
        document.getElementById(into).value = held;
        document.getElementById(from).value = before;
        document.getElementById("Memo3").value = "";
        document.getElementById(from).focus();
        document.getElementById(from).setSelectionRange(0, dragged.length);
      }, { from, into, before, held, dragged });
      const to = await p.locator(`#${into}`).boundingBox();
      // On the selection's first character, then over the box in steps, as a hand moves.
      if (copy) await p.keyboard.down("Control");
      await p.mouse.move(start.x + 8, start.y + Math.min(10, start.height / 2));
      await p.mouse.down();
      await p.mouse.move(to.x + to.width / 2, to.y + to.height / 2, { steps: 10 });
      await p.mouse.up();
      if (copy) await p.keyboard.up("Control");
      // The text goes in wherever it was dropped among the x's.
      const shown = await p.inputValue(`#${into}`);
      const rest = inside ? (copy ? before : held + source.slice(dragged.length)) : held;
      const at = shown.indexOf(kept, inside && copy ? source.length : 0);
      assert.ok(at >= 0 && shown.slice(0, at) + shown.slice(at + kept.length) === rest && !(inside && !copy && shown === before),
                `${into}: ${shown.length} code units where ${rest.length} others and ${JSON.stringify(kept)} were expected; ${JSON.stringify(shown.replace(/x+/g, "x…"))}`);
      if (!inside) assert.equal(await p.inputValue(`#${from}`), cut || copy ? source : source.slice(dragged.length), `what ${from} keeps`);
      await saysCut(p, into, cut, shown);
      // Undo takes the drop back: the whole move, or the copy's insertion alone.
      await p.keyboard.press("Control+Z");
      if (!inside) assert.equal(await p.inputValue(`#${into}`), held, `${into} undone`);
      assertSameText(await p.inputValue(`#${from}`), before, `${from} after the undo`);
      await p.context().close();
    });
  }

  test("has its buttons enabled once the document has been read, the engine loaded on the page's thread", async () => {
    const p = await openPage({}, () => {
      document.addEventListener("DOMContentLoaded", () => {
        window.disabledWhenRead = ["SolveitBtn", "CheckitBtn"].map((id) => document.getElementById(id).disabled);
      });
    });
    assert.deepEqual(await p.evaluate(() => window.disabledWhenRead), [false, false]);
    await p.context().close();
  });

  test("keeps its buttons disabled until the engine has loaded, where it loads off the page's thread", async () => {
    const p = await openPage({}, () => {
      // As a browser that compiles no large module on the page's own thread.
      WebAssembly.Module = function () { throw new RangeError("too large to compile here"); };
      const instantiate = WebAssembly.instantiate;
      WebAssembly.instantiate = (...args) => new Promise((resolve) => { window.loadEngine = () => resolve(instantiate(...args)); });
    }, false);
    await p.waitForFunction(() => typeof window.loadEngine === "function");
    assert.deepEqual(await p.evaluate((ids) => ids.map((id) => document.getElementById(id).disabled), commandIds), commandIds.map(() => true));
    // A disabled button looks it: its words and its outline differ from an enabled one's.
    const looks = () => p.evaluate(() => ["SolveitBtn", "CheckitBtn"].map((id) => {
      const style = getComputedStyle(document.getElementById(id));
      return `${style.color} ${style.borderStyle}`;
    }));
    const disabledLooks = await looks();
    await p.click("#SolveitBtn", { force: true });
    assert.equal(await p.inputValue("#Memo3"), "Answer displays here.");
    await p.evaluate(() => window.loadEngine());
    await p.waitForFunction((ids) => ids.every((id) => !document.getElementById(id).disabled), commandIds);
    const enabledLooks = await looks();
    for (const k of [0, 1]) {
      assert.notEqual(disabledLooks[k], enabledLooks[k], "a disabled button looks as an enabled one");
    }
    await p.click("#SolveitBtn");
    assert.match(await p.inputValue("#Memo3"), /^\nSix L's, five N's/);
    await p.context().close();
  });

  test("reads its engine's WebAssembly where the browser cannot read base64 natively", async () => {
    const p = await openPage({}, () => {
      window.nativeFromBase64 = Uint8Array.fromBase64;
      delete Uint8Array.fromBase64;
    });
    await p.click("#SolveitBtn");
    assert.match(await p.inputValue("#Memo3"), /^\nSix L's, five N's/);
    // Byte for byte what the browser's own reading gives.
    const read = await p.evaluate(() => {
      const fallback = engineOptions().wasmBinary;
      Uint8Array.fromBase64 = window.nativeFromBase64;
      const native = engineOptions().wasmBinary;
      const differsAt = native.findIndex((byte, k) => byte !== fallback[k]);
      return { head: [...fallback.subarray(0, 4)], lengths: [fallback.length, native.length], differsAt };
    });
    assert.deepEqual(read.head, [0, 0x61, 0x73, 0x6d], "no WebAssembly module's magic number");
    assert.deepEqual([read.lengths[0], read.differsAt], [read.lengths[1], -1], "the two readings differ");
    await p.context().close();
  });

  const cannotRun = [
    ["has no WebAssembly", () => { delete window.WebAssembly; }, /no WebAssembly/],
    ["cannot load the engine", () => {
      WebAssembly.Module = function () { throw new Error("blocked"); };
      WebAssembly.instantiate = () => Promise.reject(new Error("blocked"));
    }, /could not start/],
  ];
  for (const [what, setUp, said] of cannotRun) {
    test(`says so, and keeps its buttons disabled, where the browser ${what}`, async () => {
      const before = problems.length;
      const p = await openPage({}, setUp, false);
      try {
        await p.waitForFunction(() => document.getElementById("Memo3").value !== "Answer displays here.");
        assert.match(await p.inputValue("#Memo3"), said);
        assert.deepEqual(await p.evaluate((ids) => ids.map((id) => document.getElementById(id).disabled), commandIds), commandIds.map(() => true));
      } finally {
        await p.context().close();
        problems.length = before;  // the engine's own report of its failure
      }
    });
  }

  test("says so where JavaScript is off", chromiumOnly("Firefox's driver cannot turn JavaScript off"), async () => {
    const p = await openPage({ javaScriptEnabled: false }, undefined, false);
    assert.match(await p.textContent("noscript"), /needs JavaScript/);
    assert.ok(await p.locator("noscript p").isVisible());
    assert.deepEqual(await p.$$eval("button, select", (controls) => controls.map((c) => `${c.id} ${c.disabled}`)), commandIds.map((id) => `${id} true`));
    await p.context().close();
  });

  // The puzzle comes back from the address, the guesses and their marks from the history entry; the rest is as
  // it was left or, loaded afresh, as built.
  test("agrees with its controls after a visit elsewhere and Back, and keeps the player's puzzle", async () => {
    const p = await openPage();
    await setControls(p, { statement: InitialStatement, letters: ["M", "N"], switches: [true, false, true], guesses: ["seven", "5", "sixteen"] });
    await p.fill("#Edit1", "M");
    await p.click("#CheckitBtn");
    const playing = async () => p.evaluate(() => ({
      puzzle: ["Memo1", "Edit1", "Edit2"].map((id) => document.getElementById(id).value),
      checked: ["CheckBox1", "CheckBox2", "CheckBox3"].map((id) => document.getElementById(id).checked),
      rest: ["Memo3", "Edit3", "Edit4", "Edit5"].map((id) => document.getElementById(id).value),
      marks: ["Edit3", "Edit4", "Edit5"].map((id) => document.getElementById(id).title),
    }));
    const left = await playing();
    // Shown again from the back-forward cache, the page is as it was left.
    await p.evaluate(() => window.dispatchEvent(new PageTransitionEvent("pageshow", { persisted: true })));
    assert.deepEqual(await playing(), left, "shown again from the back-forward cache");
    await p.goto("about:blank");
    // By the page's own history: Firefox's driver waits for ever on a Back into a page restored from its cache.
    // Back goes after the script has returned, whose page it leaves.
    await p.evaluate(() => { setTimeout(() => history.back()); });
    await p.waitForFunction(() => !document.getElementById("CheckitBtn").disabled);
    const back = await playing();
    // Loaded afresh, it keeps the game, the guesses and their marks, from its history entry.
    const fresh = { ...left, rest: ["Answer displays here.", ...left.rest.slice(1)] };
    assert.deepEqual(left.puzzle, [InitialStatement, "M", "N"]);
    assert.ok(JSON.stringify(back) === JSON.stringify(left) || JSON.stringify(back) === JSON.stringify(fresh), JSON.stringify(back));
    await p.context().close();
  });

  test("reaches every control by Tab in reading order, with a visible focus ring", async () => {
    const p = await openPage();
    const visited = [];
    for (let presses = 0; presses < 21; ++presses) {
      await p.keyboard.press("Tab");
      visited.push(await p.evaluate(() => {
        const focused = document.activeElement;
        const style = getComputedStyle(focused);
        return `${focused.id}${style.outlineStyle !== "none" && parseFloat(style.outlineWidth) >= 2 ? "" : " (no ring)"}`;
      }));
    }
    // The order that a player needs them in: the statement before the switches and the buttons, the answers after.
    assert.deepEqual(visited, ["Memo2", "Memo1", "CheckBox1", "Edit1", "CheckBox2", "Edit2", "CheckBox3", "SolveitBtn",
                               "Edit3", "Edit4", "Edit5", "CheckitBtn", "NewPuzzleBtn", "TodaysPuzzleBtn", "HintBtn",
                               "StartOverBtn", "Level", "ShareBtn", "Memo3", "HowToPlaySummary", "StaticText1"]);
    await p.context().close();
  });

  for (const colorScheme of ["light", "dark"]) {
    test(`reads at 4.5:1 or better in the ${colorScheme} scheme`, emulatesMedia(colorScheme), async () => {
      const p = await openPage({ colorScheme });
      const pairs = await p.evaluate(() => {
        const rgb = (css) => css.match(/[\d.]+/g).slice(0, 3).map(Number);
        const background = (element) => {
          for (let e = element; e; e = e.parentElement) {
            const colour = getComputedStyle(e).backgroundColor;
            if (!/rgba\(.*, 0\)$/.test(colour) && colour !== "transparent") return rgb(colour);
          }
          return [255, 255, 255];
        };
        const ids = ["Memo1", "Memo2", "Memo3", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "SolveitBtn", "CheckitBtn",
                     "NewPuzzleBtn", "TodaysPuzzleBtn", "HintBtn", "StartOverBtn", "Level", "ShareBtn", "HowToPlaySummary", "Label1", "Label2",
                     "StaticText1"];
        const elements = [...ids.map((id) => document.getElementById(id)), ...document.querySelectorAll("label, #HowToPlay li")];
        return elements.map((e) => ({ id: e.id || e.htmlFor, text: rgb(getComputedStyle(e).color), ground: background(e) }));
      });
      for (const { id, text, ground } of pairs) {
        const ratio = contrast(text, ground);
        assert.ok(ratio >= 4.5, `${id}: ${text} on ${ground} is ${ratio.toFixed(2)}:1`);
      }
      // The instructions' pale yellow in light; in dark, a fill near the window's, no glaring block.
      const instructions = pairs.find((pair) => pair.id === "Memo2");
      if (colorScheme === "light") {
        assert.deepEqual(instructions.ground, [255, 255, 221]);
      } else {
        const window = pairs.find((pair) => pair.id === "Label1").ground;
        assert.ok(contrast(instructions.ground, window) < 1.5, `instructions ${instructions.ground} on ${window}`);
      }
      await p.context().close();
    });
  }

  // Beside the switches, each guess box is level with its count's row; stacked, it has a visible label.
  for (const width of [280, 320, 600, 800, 1280]) {
    test(`shows each guess by its count at ${width} px, with no sideways scrolling and targets of 24 px`, async () => {
      const p = await openPage({ viewport: { width, height: 900 } });
      const layout = await p.evaluate(() => {
        const box = (e) => { const r = e.getBoundingClientRect(); return { id: e.id, left: r.left, right: r.right, top: r.top, width: r.width, height: r.height, middle: r.top + r.height / 2 }; };
        const label = (id) => document.querySelector(`label[for=${id}]`);
        return {
          scrollWidth: document.documentElement.scrollWidth,
          rows: [["Switch1", "Edit3"], ["Switch2", "Edit4"], ["Switch3", "Edit5"]].map(([row, guess]) => ({
            guess, row: box(document.getElementById(row)), box: box(document.getElementById(guess)),
            label: label(guess).textContent, labelShown: box(label(guess)).width > 1 && box(label(guess)).height > 1,
            // above it, or before it on its row
            labelBefore: box(label(guess)).top + box(label(guess)).height <= box(document.getElementById(guess)).top + 1 ||
              (box(label(guess)).right <= box(document.getElementById(guess)).left &&
               Math.abs(box(label(guess)).middle - box(document.getElementById(guess)).middle) <= 2),
          })),
          controls: [...document.querySelectorAll("textarea, input, button, select, summary, a")].filter((e) => e.getClientRects().length > 0).map(box),
        };
      });
      assert.ok(layout.scrollWidth <= width, `scroll width ${layout.scrollWidth}`);
      for (const { guess, row, box, label, labelShown, labelBefore } of layout.rows) {
        const beside = box.left >= row.right;
        if (beside) {
          assert.ok(Math.abs(box.middle - row.middle) <= 2, `${guess} at ${box.middle}, its row at ${row.middle}`);
        } else {
          assert.ok(labelShown && labelBefore, `${guess} stacked without its label "${label}" before it`);
        }
      }
      for (const c of layout.controls) {
        assert.ok(c.left >= 0 && c.right <= width, `${c.id} spans ${c.left}..${c.right}`);
        assert.ok(c.width >= 24 && c.height >= 24, `${c.id} is ${c.width} x ${c.height}`);
      }
      // A guess as long as its box may be: no letter of it shows where its mark goes, from its start or, the
      // caret at its end, from its end; and the mark, once drawn, keeps its shape.
      const longest = "W".repeat(texts.limits[textBoxIds.indexOf("Edit3")]);
      await setControls(p, { statement: InitialStatement, letters: ["L", "N"], switches: [true, true, true], guesses: [longest, longest, longest] });
      const noMarks = Array(3).fill(verdictShown("", "no mark"));
      assert.deepEqual(await shownVerdicts(p), noMarks, "the guesses' starts");
      for (const id of guessIds) {
        await p.focus(`#${id}`);
        await p.keyboard.press("End");
      }
      await p.focus("#Memo1");
      assert.deepEqual((await shownVerdicts(p)).map(({ mark }) => mark), ["no mark", "no mark", "no mark"], "the guesses' ends");
      await p.click("#CheckitBtn");
      assert.deepEqual((await shownVerdicts(p)).map(({ mark }) => mark), ["question mark", "question mark", "question mark"]);
      await p.context().close();
    });
  }

  // After each command the view holds the puzzle from the statement to "Check my guesses" and the answer's first
  // line, on a phone with its keyboard closed and on a desktop, whether the view starts at the page's top or
  // past its end. Where they cannot all be in view, as with a statement of many lines, a new puzzle shows the
  // statement's top and any other command the answer's first line. The focus stays where it was.
  const longStatement = Array.from({ length: 60 }, (_, k) => `Line ${k} holds __________ L's.`).join("\n");
  const puzzleInView = ["statement", "Edit3", "Edit4", "Edit5", "CheckitBtn", "answer's first line"];
  const commandViews = [
    // command, how it is given (a key on a focused control, or a link), the statement before it, what is then in view
    ["Solve", { focus: "#SolveitBtn", key: "Enter" }, "", puzzleInView],
    ["Check", { focus: "#CheckitBtn", key: "Space" }, "", puzzleInView],
    ["Enter in a guess", { focus: "#Edit5", key: "Enter" }, "", puzzleInView],
    ["New puzzle", { focus: "#NewPuzzleBtn", key: "Enter" }, "", puzzleInView],
    ["Today's puzzle", { focus: "#TodaysPuzzleBtn", key: "Space" }, "", puzzleInView],
    ["Hint", { focus: "#HintBtn", key: "Enter" }, "", puzzleInView],
    ["Start over", { focus: "#StartOverBtn", key: "Space" }, "", puzzleInView],
    ["a link", { link: "#s=This+line+holds+__________+L%27s.&a=L&b=N&on=100" }, "", puzzleInView],
    ["Solve, the statement too long to show with the answer", { focus: "#SolveitBtn", key: "Enter" }, longStatement, ["answer's first line"]],
    ["a link, its statement too long to show with the answer", { link: `#${new URLSearchParams({ s: longStatement, a: "L", b: "N", on: "100" })}` }, "", ["statement's top"]],
  ];
  for (const [width, height] of [[360, 740], [1280, 800]]) {
    test(`shows the puzzle and the answer's first line after each command at ${width} x ${height}`, async () => {
      const p = await openPage({ viewport: { width, height } });
      const shown = () => p.evaluate(() => {
        const view = document.documentElement.clientHeight;
        const within = (top, bottom) => top >= -1 && bottom <= view + 1;  // within a pixel, which layout rounds
        const box = (id) => document.getElementById(id).getBoundingClientRect();
        const answers = document.getElementById("Memo3");
        const style = getComputedStyle(answers);
        const lineTop = box("Memo3").top + parseFloat(style.borderTopWidth) + parseFloat(style.paddingTop);
        const seen = ["Edit3", "Edit4", "Edit5", "CheckitBtn"].filter((id) => within(box(id).top, box(id).bottom));
        if (within(box("Memo1").top, box("Memo1").bottom)) seen.push("statement");
        if (within(box("Memo1").top, box("Memo1").top + 30)) seen.push("statement's top");
        if (within(lineTop, lineTop + parseFloat(style.fontSize) * 1.4)) seen.push("answer's first line");
        return seen;
      });
      for (const [name, { focus, key, link }, before, inView] of commandViews) {
        for (const from of ["top", "below"]) {
          if (before) await fillLong(p, "#Memo1", before);
          await p.evaluate(({ focus, from }) => {
            if (focus) document.querySelector(focus).focus({ preventScroll: true });
            // Room below the page, to start the view past its end.
            document.body.style.paddingBottom = from === "below" ? "3000px" : "";
            window.scrollTo(0, from === "below" ? document.documentElement.scrollHeight : 0);
            document.getElementById("Memo3").value = "";
          }, { focus, from });
          if (link) {
            // A field that the page ignores makes each visit a change of the address.
            await p.evaluate((link) => { location.hash = link; }, `${link}&view=${from}`);
          } else {
            await p.keyboard.press(key);
          }
          await p.waitForFunction(() => document.getElementById("Memo3").value !== "");
          const seen = await shown();
          const missing = inView.filter((what) => !seen.includes(what));
          assert.deepEqual(missing, [], `${name}, from the ${from}: out of view`);
          if (focus) assert.equal(await p.evaluate(() => `#${document.activeElement.id}`), focus, `${name}: the focus`);
        }
      }
      await p.context().close();
    });
  }

  // On a phone the instructions wait behind a disclosure beside How to play: the statement is the first stop of
  // the Tab key, and the instructions, once opened, are the box of the wide screen, with what was typed in it.
  test("puts the instructions behind a disclosure on a narrow screen, the same box on a wide one", async () => {
    const p = await openPage({ viewport: { width: 360, height: 740 } });
    await p.keyboard.press("Tab");
    assert.equal(await p.evaluate(() => document.activeElement.id), "Memo1", "the first Tab stop");
    const place = () => p.evaluate(() => {
      const box = document.getElementById("Memo2");
      return { inDisclosure: box.parentElement.id === "InstructionsDisclosure", shown: box.closest("details:not([open])") === null,
               text: box.value, disclosureShown: !document.getElementById("InstructionsDisclosure").hidden };
    });
    const folded = await place();
    assert.deepEqual({ ...folded, text: undefined }, { inDisclosure: true, shown: false, text: undefined, disclosureShown: true });
    const [summary, howToPlay] = await Promise.all(["#InstructionsSummary", "#HowToPlaySummary"].map((s) => p.locator(s).boundingBox()));
    assert.ok(Math.abs(summary.y - howToPlay.y) < 2 || summary.y > howToPlay.y, "beside or after How to play");
    await p.click("#InstructionsSummary");
    assert.equal((await place()).shown, true, "shown once opened");
    assert.ok(await p.evaluate(() => { const box = document.getElementById("Memo2"); return box.scrollHeight <= box.clientHeight + 1; }), "its whole text shown");
    await p.focus("#Memo2");
    await p.keyboard.press("Control+End");
    await p.keyboard.type(" Typed.");
    await p.setViewportSize({ width: 1280, height: 800 });
    await p.waitForFunction(() => document.getElementById("Memo2").parentElement.tagName === "MAIN");
    assert.deepEqual(await place(), { inDisclosure: false, shown: true, text: `${folded.text} Typed.`, disclosureShown: false });
    assert.equal(await p.evaluate(() => document.activeElement.id), "Memo2", "the focus kept");
    assert.equal(await p.evaluate(() => document.querySelector("main").firstElementChild.id), "Memo2", "first on a wide screen");
    await p.setViewportSize({ width: 360, height: 740 });
    await p.waitForFunction(() => document.getElementById("Memo2").parentElement.id === "InstructionsDisclosure");
    assert.equal((await place()).text, `${folded.text} Typed.`);
    await p.context().close();
  });

  // Every text box shows its whole first text, whatever the width, and grows with what is typed into it.
  for (const width of [280, 320, 360, 400, 800, 1280]) {
    test(`shows each text box's whole text at ${width} px`, async () => {
      const p = await openPage({ viewport: { width, height: 800 } });
      // A box behind a closed disclosure is fitted when it opens.
      const clipped = () => p.evaluate(() => [...document.querySelectorAll("textarea")]
        .filter((box) => box.closest("details:not([open])") === null && box.scrollHeight > box.clientHeight + 1).map((box) => box.id));
      assert.deepEqual(await clipped(), []);
      await p.focus("#Memo1");
      await p.keyboard.press("End");
      await p.keyboard.type(" Count them twice over, please.");
      await p.click("#SolveitBtn");
      assert.deepEqual(await clipped(), []);
      // Lines typed and taken away again: the box grows with them and goes back to its own height, the one
      // that a line typed and taken away leaves, as the answers' scroll bar may have narrowed it since.
      const height = () => p.evaluate(() => document.getElementById("Memo1").offsetHeight);
      await p.focus("#Memo1");
      await p.keyboard.press("Control+End");
      await p.keyboard.press("Enter");
      await p.keyboard.press("Backspace");
      const built = await height();
      for (let line = 0; line < 4; ++line) await p.keyboard.press("Enter");
      assert.ok(await height() > built, "taller with four more lines");
      for (let line = 0; line < 4; ++line) await p.keyboard.press("Backspace");
      assert.equal(await height(), built, "the lines taken away");
      await p.context().close();
    });
  }

  test("lays out a right-to-left statement right to left", async () => {
    const p = await openPage();
    await p.fill("#Memo1", "\u05d6\u05d4 __________ L's");
    assert.equal(await p.evaluate(() => document.getElementById("Memo1").matches(":dir(rtl)")), true);
    assert.equal(await p.evaluate(() => document.getElementById("Memo3").matches(":dir(ltr)")), true);
    await p.context().close();
  });

  test("prints the statement and the answers whole", chromiumOnly("Firefox's driver emulates no print media"), async () => {
    const p = await openPage();
    const long = Array.from({ length: 40 }, (_, k) => `Line ${k} __________ L's`).join("\n");
    await p.fill("#Memo1", long);
    await p.click("#SolveitBtn");
    await p.emulateMedia({ media: "print" });
    await p.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
    const cut = await p.evaluate(() => ["Memo1", "Memo3"].filter((id) => {
      const box = document.getElementById(id);
      return box.scrollHeight > box.clientHeight + 1;
    }));
    assert.deepEqual(cut, []);
    await p.context().close();
  });

  // A tab in the background draws no frames, and its announcements must not wait for one; with every count
  // switched off, both commands say that there is nothing to solve.
  test("announces at once, without waiting for a frame, and says when every count is off", async () => {
    const p = await openPage({}, () => { window.requestAnimationFrame = () => 0; });
    await recordAnnouncements(p);
    for (const id of ["CheckBox1", "CheckBox2", "CheckBox3"]) await p.click(`#${id}`);
    const nothing = "Every count is switched off, so there is nothing to solve: switch one on.";
    for (const [button, k] of [["#SolveitBtn", 1], ["#CheckitBtn", 2]]) {
      await p.click(button);
      assert.equal(await p.inputValue("#Memo3"), nothing, button);
      assert.equal((await waitForAnnouncement(p, k)).at(-1).trim(), nothing, button);
    }
    await p.context().close();
  });

  test("follows the window's arrangement on a wide screen", async () => {
    const p = await openPage({ viewport: { width: 1200, height: 800 } });
    const box = async (selector) => (await p.locator(selector).boundingBox());
    const [instructions, controls, statement, answers, footer] = await Promise.all(
      ["#Memo2", ".controls", "#Memo1", "#Memo3", "#StaticText1"].map(box));
    assert.ok(instructions.x < controls.x && Math.abs(instructions.y - controls.y) < 40, "instructions left of the controls");
    assert.ok(statement.y > instructions.y + instructions.height - 1 && statement.x < answers.x, "statement bottom left");
    assert.ok(Math.abs(statement.y - answers.y) < 2, "answers bottom right");
    assert.ok(footer.y > Math.max(statement.y + statement.height, answers.y + answers.height), "caption at the bottom");
    const [solve, check, ...puzzleCommands] = await Promise.all(buttonIds.map((id) => box(`#${id}`)));
    assert.ok(Math.abs(solve.y - check.y) < 2 && solve.x < check.x, "Solve beside Check");
    for (const [k, command] of puzzleCommands.entries()) {
      assert.ok(Math.abs(command.y - puzzleCommands[0].y) < 2 && command.y > solve.y + solve.height - 1, `${buttonIds[k + 2]} in a row under Solve`);
      assert.ok(command.y + command.height < statement.y, `${buttonIds[k + 2]} above the statement`);
    }
    const howToPlay = await box("#HowToPlay");
    assert.ok(howToPlay.y > Math.max(statement.y + statement.height, answers.y + answers.height) && howToPlay.y < footer.y, "How to play under the boxes");
    await p.context().close();
  });

  // The puzzle that the boxes show, in the terms of the engine's puzzles; the built one is the window's first.
  const shownPuzzle = (p) => p.evaluate(() => {
    const value = (id) => document.getElementById(id).value;
    const checked = (id) => document.getElementById(id).checked;
    return { statement: value("Memo1"), letter1: value("Edit1"), letter2: value("Edit2"),
             countLetter1: checked("CheckBox1"), countLetter2: checked("CheckBox2"), countVowels: checked("CheckBox3") };
  });
  const builtPuzzle = { statement: InitialStatement, letter1: "L", letter2: "N", countLetter1: true, countLetter2: true, countVowels: true };
  // The puzzle in the page's address, read as the page's comment says it is written.
  const addressPuzzle = (p) => {
    const fields = new URLSearchParams(new URL(p.url()).hash.slice(1));
    const on = fields.get("on") ?? "";
    return { statement: fields.get("s"), letter1: fields.get("a"), letter2: fields.get("b"),
             countLetter1: on[0] === "1", countLetter2: on[1] === "1", countVowels: on[2] === "1" };
  };
  const guessesAndMarks = (p) => p.evaluate(() => ["Edit3", "Edit4", "Edit5"].map((id) => {
    const box = document.getElementById(id);
    return `${box.value} ${box.title || "unmarked"}${box.parentElement.querySelector(".mark svg") ? " drawn" : ""}`;
  }));
  // From an instance of the engine of its own: the game that New puzzle makes at a level from a seed over the
  // puzzle shown, or the day's for a date, its puzzle and its line, and the engine's other lines.
  const enginePuzzle = (p, { level = "medium", seed, date, shown = builtPuzzle }) => p.evaluate(async ({ level, seed, date, shown }) => {
    const engine = await createQuilloryEngine(engineOptions());
    const shownArguments = [shown.statement, shown.letter1, shown.letter2, shown.countLetter1, shown.countLetter2, shown.countVowels];
    const game = date ? engine.dayGame(...date) : engine.madeGame(...shownArguments, level, seed);
    return { puzzle: game.given, line: engine.gameLine(game), howToPlay: engine.howToPlayLines(), unreadable: engine.unreadableLinkLine(),
             startOver: engine.startOverLine() };
  }, { level, seed, date, shown });
  // The fillings that Solve lists, one a line between empty ones; none where it says "No solution".
  const solvedFillings = async (p) => {
    await p.click("#SolveitBtn");
    const answer = await p.inputValue("#Memo3");
    return answer === "No solution" ? [] : answer.split("\n").filter((line) => line !== "");
  };
  // A filling that Solve lists, "Six L's, five N's, sixteen vowels", and its number words as guesses.
  const firstFilling = async (p) => {
    const [line] = await solvedFillings(p);
    return { line, words: line.split(", ").map((count) => count.split(" ")[0].toLowerCase()) };
  };
  const fillGuesses = async (p, guesses) => {
    for (const [k, id] of guessIds.entries()) await p.fill(`#${id}`, guesses[k]);
  };
  // The number and the date in the day's line: "Today's puzzle, No. 12, 2 January 2027: …".
  const dayOf = (line) => {
    const [, number, date] = line.match(/No\. (\d+), ([^:]+):/);
    return { number, date };
  };
  const addressField = (p, name) => new URLSearchParams(new URL(p.url()).hash.slice(1)).get(name);
  const RandomSeed = 4000000000;  // above 2^31, where a signed seed would go wrong
  const randomSeedFixed = () => {
    Object.defineProperty(crypto, "getRandomValues", { value: (array) => { array[0] = 4000000000; return array; } });
  };
  const openLink = (fragment, setUp = undefined) => openPage({}, setUp, true, `${pageUrl}#${fragment}`);

  // On Kiritimati's clock, UTC+14, so that the local day is not UTC's; each row after a check with marks, or
  // with the puzzle that `shown` makes opened from a link.
  const commands = [
    ["New puzzle at Medium", "#NewPuzzleBtn", "2026-03-02T09:00:00Z", { level: "medium", seed: RandomSeed }],
    ["New puzzle at Easy", "#NewPuzzleBtn", "2026-03-02T09:00:00Z", { level: "easy", seed: RandomSeed }],
    ["New puzzle at Hard", "#NewPuzzleBtn", "2026-03-02T09:00:00Z", { level: "hard", seed: RandomSeed }],
    ["Today's puzzle", "#TodaysPuzzleBtn", "2026-03-02T09:00:00Z", { date: [2026, 3, 2] }],
    ["Today's puzzle, the next day", "#TodaysPuzzleBtn", "2026-03-02T10:00:00Z", { date: [2026, 3, 3] }],
    ["New puzzle over the seed's own puzzle gives another", "#NewPuzzleBtn", "2026-03-03T10:00:00Z", { level: "medium", seed: RandomSeed },
     { level: "medium", seed: RandomSeed }],
  ];
  test("puts each command's puzzle in the boxes, with one filling, clears the guesses and says so", chromiumOnly("Firefox's driver sets no time zone"), async () => {
    const p = await openPage({ timezoneId: "Pacific/Kiritimati" }, randomSeedFixed);
    await recordAnnouncements(p);
    const given = [];
    for (const [what, selector, time, made, shown] of commands) {
      await p.clock.setFixedTime(new Date(time));
      if (shown) {
        const { puzzle } = await enginePuzzle(p, shown);
        await p.evaluate((fragment) => { location.hash = fragment; }, linkTo(puzzle));
        await p.waitForFunction((statement) => document.getElementById("Memo1").value === statement, puzzle.statement);
      } else {
        await setControls(p, { statement: `${InitialStatement} Edited.`, letters: ["T", "S"], switches: [true, false, true], guesses: ["six", "4", "banana"] });
        await p.click("#CheckitBtn");
      }
      if (made.level) await p.selectOption("#Level", made.level);
      const entries = await p.evaluate(() => history.length);
      const announced = (await p.evaluate(() => window.announced)).length;
      const before = await shownPuzzle(p);
      await p.click(selector);
      const expected = await enginePuzzle(p, { ...made, shown: before });
      assert.deepEqual(await shownPuzzle(p), expected.puzzle, what);
      assert.notDeepEqual(expected.puzzle, before, `${what}: another puzzle`);
      assert.deepEqual(await guessesAndMarks(p), ["0 unmarked", "0 unmarked", "0 unmarked"], what);
      assert.equal(await p.inputValue("#Memo3"), expected.line, what);
      assert.equal((await waitForAnnouncement(p, announced + 1)).at(-1).trim(), expected.line, what);
      assert.deepEqual(addressPuzzle(p), expected.puzzle, `${what}: the address`);
      assert.equal(await p.evaluate(() => history.length), entries + 1, `${what}: an entry of its own`);
      assert.equal((await solvedFillings(p)).length, 1, `${what}: one filling`);
      given.push(JSON.stringify(expected.puzzle));
    }
    assert.equal(new Set(given.slice(0, 3)).size, 3, "each level's puzzle from the same seed is another");
    assert.notEqual(given[3], given[4], "the next day's puzzle is another");
    await p.context().close();
  });

  // Start over puts back the puzzle being played as it was given, after edits to its statement, letters,
  // switches and guesses, in an entry of its own, and restarts its game: its first check after is its first.
  const linkTo = (puzzle) => {
    const on = [puzzle.countLetter1, puzzle.countLetter2, puzzle.countVowels].map((counted) => (counted ? "1" : "0")).join("");
    return new URLSearchParams({ s: puzzle.statement, a: puzzle.letter1, b: puzzle.letter2, on }).toString();
  };
  const startsOver = [
    ["the first puzzle", [], builtPuzzle, "Solved in 1 check with no hints."],
    ["a made puzzle", ["#NewPuzzleBtn"], { seed: RandomSeed }, "Solved in 1 check with no hints."],
    ["today's puzzle", ["#TodaysPuzzleBtn"], { date: [2027, 1, 2] }, "Solved No. {number} in 1 check with no hints."],
    ["a link's puzzle", ["link"], { seed: 7 }, "Solved in 1 check with no hints."],
  ];
  test("starts over on the puzzle being played, as it was given, and says so", chromiumOnly("Firefox's driver sets no time zone"), async () => {
    for (const [what, gives, given, solvedAfter] of startsOver) {
      const p = await openPage({ timezoneId: "Pacific/Kiritimati" }, randomSeedFixed);
      await p.clock.setFixedTime(new Date("2027-01-02T09:00:00Z"));
      await recordAnnouncements(p);
      const { puzzle, startOver } = given.statement ? { ...(await enginePuzzle(p, { seed: 0 })), puzzle: given } : await enginePuzzle(p, given);
      for (const give of gives) {
        if (give.startsWith("#")) {
          await p.click(give);
        } else {
          await p.evaluate((fragment) => { location.hash = fragment; }, linkTo(puzzle));
          await p.waitForFunction((statement) => document.getElementById("Memo1").value === statement, puzzle.statement);
        }
      }
      assert.deepEqual(await shownPuzzle(p), puzzle, `${what}: given`);
      const solved = solvedAfter.includes("{number}") ? solvedAfter.replace("{number}", dayOf(await p.inputValue("#Memo3")).number) : solvedAfter;
      const filling = await firstFilling(p);
      await p.click("#HintBtn");
      await setControls(p, { statement: `${puzzle.statement} Edited.`, letters: ["Q", "Z"], switches: [false, true, false], guesses: ["six", "4", "banana"] });
      await p.click("#CheckitBtn");
      const entries = await p.evaluate(() => history.length);
      const announced = (await p.evaluate(() => window.announced)).length;
      await p.click("#StartOverBtn");
      assert.deepEqual(await shownPuzzle(p), puzzle, what);
      assert.deepEqual(await guessesAndMarks(p), ["0 unmarked", "0 unmarked", "0 unmarked"], what);
      assert.equal(await p.inputValue("#Memo3"), startOver, what);
      assert.equal((await waitForAnnouncement(p, announced + 1)).at(-1).trim(), startOver, what);
      assert.deepEqual(addressPuzzle(p), puzzle, `${what}: the address`);
      assert.equal(await p.evaluate(() => history.length), entries + 1, `${what}: an entry of its own`);
      await fillGuesses(p, filling.words);
      await p.click("#CheckitBtn");
      assert.equal(await p.inputValue("#Memo3"), `${filling.line} is correct!\n${solved}`, `${what}: the game restarted`);
      await p.context().close();
    }
  });

  // The first puzzle's fillings are six L's, five N's and sixteen vowels, and six, seven and seventeen. Each
  // row's hint is the first about its box, which is the first whose count needs one: it teaches what the
  // statement holds of its letter and leaves the guesses as they are.
  const firstHints = [
    ["none held", ["0", "0", "0"], /^Without its number words, the statement holds six L's: in "rectangle", "holds", "L's", "vowels" and "all"\.$/],
    ["some held", ["six", "4", "seventeen"], /^Without its number words, the statement holds \w+ N's: in "/],
    ["one no number", ["banana", "7", ""], /^Without its number words, the statement holds six L's: in /],
    ["all held", ["six", "5", "sixteen"], /^Every count holds already: there is nothing to reveal\.$/],
    ["no filling", ["0", "0", "0"], /^No solution\n\S/, [true, false, true]],
  ];
  test("gives a first hint about the first box that needs one, and says it", async () => {
    const p = await openPage();
    await recordAnnouncements(p);
    for (const [k, [what, guesses, line, switches = [true, true, true]]] of firstHints.entries()) {
      await setControls(p, { statement: InitialStatement, letters: ["L", "N"], switches, guesses });
      await p.click("#HintBtn");
      assert.deepEqual(await guessesAndMarks(p), guesses.map((guess) => `${guess} unmarked`), what);
      assert.match(await p.inputValue("#Memo3"), line, what);
      // Said as sentences.
      assert.match((await waitForAnnouncement(p, k + 1)).at(-1), /[.!?]$/, what);
    }
    await p.context().close();
  });

  // Three hints on one box after a check: the first two teach and leave the guesses and the marks; the third
  // fills the box, marked revealed, and marks every other box as a check would. A check keeps the revealed
  // mark, and a hint about another box starts again at the first step.
  const crossed = "0 This count does not hold drawn";
  const hintSteps = [
    ["the first hint", "#HintBtn", /^Without its number words, the statement holds six L's: in "rectangle", /, [crossed, crossed, crossed]],
    ["the second hint", "#HintBtn", /^With your words filled in, it holds six L's, not zero\.$/, [crossed, crossed, crossed]],
    ["the third hint", "#HintBtn", /^Hint: the count of L's is six\.$/, ["six Revealed by a hint drawn", crossed, crossed]],
    ["a check", "#CheckitBtn", /^Sorry, Six L's, zero N's, zero vowels Is not a solution$/, ["six Revealed by a hint drawn", crossed, crossed]],
    ["a hint about the next box", "#HintBtn", /^Without its number words, the statement holds \w+ N's: in "/, ["six Revealed by a hint drawn", crossed, crossed]],
  ];
  test("teaches a count in three hints, fills its box only at the third, marked revealed, and a check keeps the mark", async () => {
    const p = await openPage({ deviceScaleFactor: 2 });
    await recordAnnouncements(p);
    await p.click("#CheckitBtn");
    for (const [k, [what, selector, line, shown]] of hintSteps.entries()) {
      await p.click(selector);
      assert.match(await p.inputValue("#Memo3"), line, what);
      assert.deepEqual(await guessesAndMarks(p), shown, what);
      assert.match((await waitForAnnouncement(p, k + 2)).at(-1), line.source.startsWith("^Sorry") ? /^Sorry/ : /[.!?]$/, what);
    }
    assert.deepEqual((await shownVerdicts(p))[0], verdictShown(texts.verdictTexts.Revealed, "star"));
    await p.context().close();
  });

  // A change to what a check read takes the verdicts away, but a revealed word keeps its star while its box
  // still reads as it.
  const revealedStands = [
    ["another guess typed", async (p) => p.fill("#Edit4", "5"), ["six Revealed by a hint drawn", "5 unmarked", "0 unmarked"]],
    ["a letter changed", async (p) => p.fill("#Edit2", "T"), ["six Revealed by a hint drawn", "5 unmarked", "0 unmarked"]],
    ["the revealed number in digits", async (p) => p.fill("#Edit3", "6"), ["6 Revealed by a hint drawn", "5 unmarked", "0 unmarked"]],
    ["another number in its box", async (p) => p.fill("#Edit3", "seven"), ["seven unmarked", "5 unmarked", "0 unmarked"]],
  ];
  test("keeps a revealed word's star while its box reads as it, whatever else changes", async () => {
    const p = await openPage();
    await p.click("#CheckitBtn");
    for (let step = 0; step < 3; ++step) await p.click("#HintBtn");
    for (const [what, change, shown] of revealedStands) {
      await change(p);
      assert.deepEqual(await guessesAndMarks(p), shown, what);
    }
    await p.context().close();
  });

  // The first check that finds the puzzle as given solved says how it went; a later one says the same, and a
  // statement that the player has rewritten solves nothing.
  const solves = [
    ["at the first check", [], "Solved in 1 check with no hints."],
    ["after a wrong check and a hint", ["#CheckitBtn", "#HintBtn"], "Solved in 2 checks with 1 hint."],
    ["the day's puzzle", ["#TodaysPuzzleBtn"], "Solved No. {number} in 1 check with no hints."],
    ["a rewritten statement", ["rewrite"], ""],
  ];
  test("says how the game was solved after the check that solves it", async () => {
    for (const [what, steps, solvedLine] of solves) {
      const p = await openPage();
      await recordAnnouncements(p);
      for (const step of steps) {
        if (step === "rewrite") await p.fill("#Memo1", `${InitialStatement} `);
        else await p.click(step);
      }
      const line = solvedLine.includes("{number}") ? solvedLine.replace("{number}", dayOf(await p.inputValue("#Memo3")).number) : solvedLine;
      const filling = await firstFilling(p);
      await fillGuesses(p, filling.words);
      const expected = `${filling.line} is correct!${line ? `\n${line}` : ""}`;
      for (const check of ["the check that solves it", "a check after"]) {
        const announced = (await p.evaluate(() => window.announced)).length;
        await p.click("#CheckitBtn");
        assert.equal(await p.inputValue("#Memo3"), expected, `${what}: ${check}`);
        assert.ok((await waitForAnnouncement(p, announced + 1)).at(-1).includes(line), `${what}: ${check}, announced`);
      }
      await p.context().close();
    }
  });

  // A link's level becomes the choice for New puzzle, one that the choice does not hold the one it was built
  // with; the address then holds the choice, and each change of it at once.
  const linkedLevels = [
    ["easy", "level=easy", "easy"],
    ["hard", "level=hard", "hard"],
    ["no such level", "level=extreme", "medium"],
    ["an empty level", "level=", "medium"],
    ["none", "", "medium"],
  ];
  test("takes a link's level as its choice, and makes New puzzle's puzzle at the level chosen", async () => {
    for (const [what, field, chosen] of linkedLevels) {
      const p = await openLink(`${linkTo(builtPuzzle)}&${field}`);
      assert.equal(await p.inputValue("#Level"), chosen, what);
      assert.equal(addressField(p, "level"), chosen, `${what}: the address`);
      await p.context().close();
    }
    const p = await openPage({}, randomSeedFixed);
    for (const level of ["hard", "easy", "medium"]) {
      await p.selectOption("#Level", level);
      assert.equal(addressField(p, "level"), level, `${level}: the address at once`);
      const before = await shownPuzzle(p);
      await p.click("#NewPuzzleBtn");
      assert.deepEqual(await shownPuzzle(p), (await enginePuzzle(p, { level, seed: RandomSeed, shown: before })).puzzle, level);
      assert.equal(addressField(p, "level"), level, `${level}: the new puzzle's address`);
    }
    if (isChromium) assert.deepEqual(await accessible(p, "Level"), { role: "combobox", name: "Level", description: "The level of the puzzles that New puzzle makes" });
    await p.context().close();
  });

  // A day's number in a link opens the day's puzzle as that day's where the puzzle is that day's, and the
  // address keeps the number only then.
  const linkedDays = [
    ["the day's number", (number) => number, true],
    ["another day's number", (number) => String(Number(number) + 1), false],
    ["no number", () => "", false],
    ["zero", () => "0", false],
    ["a negative number", (number) => `-${number}`, false],
    ["a number with a fraction", (number) => `${number}.5`, false],
    ["a word", () => "twelve", false],
  ];
  test("opens a day's link as that day's puzzle, and only with its own number", async () => {
    const p = await openPage();
    await p.click("#TodaysPuzzleBtn");
    const { number } = dayOf(await p.inputValue("#Memo3"));
    const fields = new URLSearchParams(new URL(p.url()).hash.slice(1));
    assert.equal(fields.get("no"), number, "the day's own address");
    const puzzle = await shownPuzzle(p);
    const filling = await firstFilling(p);
    await p.context().close();
    for (const [what, numberOf, isTheDay] of linkedDays) {
      fields.set("no", numberOf(number));
      const linked = await openLink(fields.toString());
      assert.deepEqual(await shownPuzzle(linked), puzzle, what);
      assert.equal(addressField(linked, "no"), isTheDay ? number : null, `${what}: the address`);
      await fillGuesses(linked, filling.words);
      await linked.click("#CheckitBtn");
      assert.equal(await linked.inputValue("#Memo3"), `${filling.line} is correct!\nSolved${isTheDay ? ` No. ${number}` : ""} in 1 check with no hints.`, what);
      await linked.context().close();
    }
  });

  // Share gives the result and the puzzle's link: to the system's sharing where the browser has it (a share
  // cancelled is no fault), else onto the clipboard, saying so, else in the answer box to copy by hand.
  const noShare = () => { delete Navigator.prototype.share; };
  const sharing = [
    ["the system's sharing", () => { Navigator.prototype.share = async ({ text }) => { window.shared = text; }; }, "shared"],
    ["a share cancelled", () => { Navigator.prototype.share = async () => { throw new DOMException("Share canceled", "AbortError"); }; }, "cancelled"],
    ["the clipboard", () => {
      delete Navigator.prototype.share;
      Object.defineProperty(navigator, "clipboard", { value: { writeText: async (text) => { window.shared = text; } } });
    }, "copied"],
    ["neither", () => {
      delete Navigator.prototype.share;
      Object.defineProperty(navigator, "clipboard", { value: { writeText: async () => { throw new DOMException("Write refused", "NotAllowedError"); } } });
    }, "by hand"],
  ];
  test("shares the day's result and its link, with no word of the answer", async () => {
    for (const [what, setUp, how] of sharing) {
      const problemsBefore = problems.length;
      const p = await openPage({}, setUp);
      await p.click("#TodaysPuzzleBtn");
      const day = dayOf(await p.inputValue("#Memo3"));
      const filling = await firstFilling(p);
      await p.click("#CheckitBtn");
      await p.click("#HintBtn");
      await fillGuesses(p, filling.words);
      await p.click("#CheckitBtn");
      const solved = await p.inputValue("#Memo3");
      await p.click("#ShareBtn");
      await p.waitForFunction(() => window.shared !== undefined || !document.getElementById("Memo3").value.includes("correct"), undefined, { timeout: 2000 }).catch(() => {});
      const answer = await p.inputValue("#Memo3");
      const text = how === "by hand" ? answer.split("\n").slice(1).join("\n") : await p.evaluate(() => window.shared ?? "");
      assert.equal(problems.length, problemsBefore, `${what}: nothing logged`);
      if (how === "cancelled") {
        assert.equal(answer, solved, `${what}: the answer box as it was`);
        await p.context().close();
        continue;
      }
      assert.equal(answer.split("\n").length, how === "by hand" ? 3 : how === "copied" ? 1 : solved.split("\n").length, `${what}: the answer box`);
      if (how === "shared") assert.equal(answer, solved, `${what}: the answer box as it was`);
      if (how === "copied") assert.match(answer, /copied/, what);
      const [result, link] = text.split("\n");
      assert.equal(result, `Quillory No. ${day.number}, ${day.date}: solved in 2 checks with 1 hint`, what);
      assert.equal(link, `${pageUrl}${new URL(p.url()).hash}`, `${what}: the link is the page's address`);
      const words = decodeURIComponent(text.replace(/\+/g, " ")).toLowerCase().split(/[^a-z-]+/);
      assert.deepEqual(words.filter((word) => filling.words.includes(word)), [], `${what}: no word of the answer`);
      await p.context().close();
      if (how !== "shared") continue;
      // Its link opens the same puzzle, as that day's.
      const linked = await openPage({}, undefined, true, link);
      assert.deepEqual(addressPuzzle(linked), await shownPuzzle(linked), `${what}: the link's puzzle shown`);
      await fillGuesses(linked, filling.words);
      await linked.click("#CheckitBtn");
      assert.equal(await linked.inputValue("#Memo3"), `${filling.line} is correct!\nSolved No. ${day.number} in 1 check with no hints.`, `${what}: the link`);
      await linked.context().close();
    }
  });

  // The game and the guesses, with their marks, live in the history entry: a reload and Back and Forward give
  // them back, and the address holds only the puzzle.
  const kept = [
    ["after a check and three hints", (p) => ["#CheckitBtn", "#HintBtn", "#HintBtn", "#HintBtn"].reduce((done, s) => done.then(() => p.click(s)), Promise.resolve()),
     ["six Revealed by a hint drawn", crossed, crossed]],
    ["after a guess typed", (p) => p.fill("#Edit4", "5"), ["six Revealed by a hint drawn", "5 unmarked", "0 unmarked"]],
  ];
  test("keeps the game and the guesses across a reload and through Back and Forward", async () => {
    const p = await openPage();
    const ready = () => p.waitForFunction(() => !document.getElementById("CheckitBtn").disabled);
    for (const [what, play, shown] of kept) {
      await play(p);
      assert.deepEqual(await guessesAndMarks(p), shown, what);
      await p.reload();
      await ready();
      assert.deepEqual(await guessesAndMarks(p), shown, `${what}: after a reload`);
      assert.equal(await p.inputValue("#Memo3"), "Answer displays here.", `${what}: after a reload`);
    }
    const [, , playing] = kept.at(-1);
    await p.click("#NewPuzzleBtn");
    const newPuzzle = await shownPuzzle(p);
    for (const [what, step, puzzle, shown] of [["Back", () => p.goBack(), builtPuzzle, playing], ["Forward", () => p.goForward(), newPuzzle, ["0 unmarked", "0 unmarked", "0 unmarked"]],
                                               ["Back again", () => p.goBack(), builtPuzzle, playing]]) {
      await step();
      await p.waitForFunction((statement) => document.getElementById("Memo1").value === statement, puzzle.statement);
      assert.deepEqual(await guessesAndMarks(p), shown, what);
    }
    // The game went on through all of it: its checks and hints counted, its revealed word still marked.
    await p.fill("#Edit5", "sixteen");
    await p.click("#CheckitBtn");
    assert.equal(await p.inputValue("#Memo3"), "Six L's, five N's, sixteen vowels is correct!\nSolved in 2 checks with 3 hints.");
    assert.deepEqual((await guessesAndMarks(p))[0], "six Revealed by a hint drawn");
    assert.deepEqual([...new URLSearchParams(new URL(p.url()).hash.slice(1)).keys()], ["s", "a", "b", "on", "level"], "the address holds the puzzle only");
    assert.deepEqual(await p.evaluate(() => [localStorage.length, sessionStorage.length, document.cookie]), [0, 0, ""]);
    await p.context().close();
  });

  test("shows how to play, every line of it, folded until opened", async () => {
    const p = await openPage();
    const { howToPlay } = await enginePuzzle(p, { seed: 0 });
    assert.notEqual(howToPlay.length, 0);
    const shown = () => p.evaluate(() => [...document.querySelectorAll("#HowToPlay li")]
      .map((item) => `${item.textContent}${item.checkVisibility() ? "" : " (hidden)"}`));
    assert.deepEqual(await shown(), howToPlay.map((line) => `${line} (hidden)`));
    if (isChromium) assert.equal((await accessible(p, "HowToPlaySummary")).name, "How to play");
    await p.focus("#HowToPlaySummary");
    await p.keyboard.press("Enter");
    assert.deepEqual(await shown(), howToPlay);
    await p.context().close();
  });

  test("keeps its puzzle in the address: across a reload, in a link opened anew, through Back and Forward", async () => {
    const p = await openPage();
    const ready = () => p.waitForFunction(() => !document.getElementById("CheckitBtn").disabled);
    const entries = () => p.evaluate(() => history.length);
    await p.click("#NewPuzzleBtn");
    // An edit replaces the entry, once the typing pauses.
    const before = await entries();
    await p.focus("#Memo1");
    await p.keyboard.press("Control+End");
    await p.keyboard.type(" Ünïcode & 100% + \u{1F600}?");
    await p.waitForFunction(() => decodeURIComponent(location.hash.replace(/\+/g, " ")).includes("100% + \u{1F600}?"));
    assert.deepEqual(addressPuzzle(p), await shownPuzzle(p));
    // A switch's change goes in at once.
    await p.click("#CheckBox3");
    const edited = await shownPuzzle(p);
    assert.equal(edited.countVowels, false);
    assert.deepEqual(addressPuzzle(p), edited);
    assert.equal(await entries(), before, "edits push no entry");
    await p.fill("#Edit3", "seven");
    await p.reload();
    await ready();
    assert.deepEqual(await shownPuzzle(p), edited, "after a reload");
    assert.deepEqual(await guessesAndMarks(p), ["seven unmarked", "0 unmarked", "0 unmarked"], "after a reload");
    assert.equal(await p.inputValue("#Memo3"), "Answer displays here.", "after a reload");

    const other = await openPage({}, undefined, true, p.url());
    assert.deepEqual(await shownPuzzle(other), edited, "a link opened in a new page");
    await other.context().close();

    await p.click("#NewPuzzleBtn");
    const next = await shownPuzzle(p);
    assert.notDeepEqual(next, edited);
    await p.click("#CheckBox1");
    const nextEdited = await shownPuzzle(p);
    await p.click("#StartOverBtn");
    const fresh = ["0 unmarked", "0 unmarked", "0 unmarked"];
    const steps = [["Back", () => p.goBack(), nextEdited, fresh], ["Back", () => p.goBack(), edited, ["seven unmarked", "0 unmarked", "0 unmarked"]],
                   ["Forward", () => p.goForward(), nextEdited, fresh], ["Forward", () => p.goForward(), next, fresh]];
    for (const [what, step, puzzle, guesses] of steps) {
      await p.click("#SolveitBtn");
      await step();
      await p.waitForFunction((statement) => document.getElementById("Memo1").value === statement, puzzle.statement);
      assert.deepEqual(await shownPuzzle(p), puzzle, what);
      assert.deepEqual(await guessesAndMarks(p), guesses, what);
      assert.equal(await p.inputValue("#Memo3"), "Answer displays here.", `${what}: the answers of the puzzle left`);
    }
    // A new puzzle straight after typing, before the pause that writes the address, keeps every keystroke in the
    // entry that it leaves.
    await p.focus("#Memo1");
    await p.keyboard.press("Control+End");
    await p.keyboard.type(" typed");
    await p.click("#NewPuzzleBtn");
    await p.goBack();
    await p.waitForFunction(() => document.getElementById("Memo1").value.endsWith(" typed"));
    await p.context().close();
  });

  // Whatever a fragment holds, the page opens safely: cut to its boxes' limits as a paste, or the first
  // puzzle with a line that says so; the address then holds what the boxes do.
  const builtWith = (changes) => ({ ...builtPuzzle, ...changes });
  // A text cut to fit is compared with what a paste of the same text into the same box keeps.
  const pastedInto = (id, text) => ({ id, text });
  const fragments = [
    ["unknown fields and a field named twice", "#x=1&s=Hi+__________+T%27s&zz&a=T&b=S&on=101&a=Q", { statement: "Hi __________ T's", letter1: "T", letter2: "S", countLetter2: false }, []],
    ["markup, as text", "#s=%3Cimg+src%3Dx+onerror%3Dalert(1)%3E&a=%3Cb%3E", { statement: "<img src=x onerror=alert(1)>", letter1: "<b>" }, []],
    ["only a letter", "#b=%C3%A9", { letter2: "\u00e9" }, []],
    ["a letter of 5000 characters", `#a=${"T".repeat(5000)}`, { letter1: pastedInto("Edit1", "T".repeat(5000)) }, ["Letter1"]],
    ["cuts next to emoji", `#b=${"b".repeat(4095)}%F0%9F%98%80%F0%9F%98%80&s=${"s%F0%9F%98%80".repeat(40000)}`,
     { statement: pastedInto("Memo1", "s\u{1F600}".repeat(40000)), letter2: pastedInto("Edit2", `${"b".repeat(4095)}\u{1F600}\u{1F600}`) }, ["Statement", "Letter2"]],
    ["boxes full of emoji, as long a link as the page writes", `#s=${"%F0%9F%98%80".repeat(65536)}&a=${"%F0%9F%98%80".repeat(4096)}&b=${"%F0%9F%98%80".repeat(4096)}`,
     { statement: "\u{1F600}".repeat(65536), letter1: "\u{1F600}".repeat(4096), letter2: "\u{1F600}".repeat(4096) }, []],
    ["bad percent-encoding", "#s=100%&a=T", {}, ["unreadable"]],
    ["a sequence cut short", "#s=%E2%82", {}, ["unreadable"]],
    ["invalid UTF-8", "#s=%FF%FE&a=T", {}, ["unreadable"]],
    ["an encoded lone surrogate", "#a=%ED%A0%80", {}, ["unreadable"]],
    ["switches that are not three digits", "#on=1", {}, ["unreadable"]],
    ["four switches", "#on=1111", {}, ["unreadable"]],
    ["an equals sign in a text", "#s=a=b&a==", { statement: "a=b", letter1: "=" }, []],
    ["direction controls, which are taken out", "#s=%E2%80%AEabc%E2%80%AC+%E2%81%A6d%E2%81%A9&a=%E2%80%AAT&b=%E2%80%8FS",
     { statement: "abc d", letter1: "T", letter2: "\u200fS" }, ["directions"]],
    ["direction controls in a letter cut to fit", `#a=%E2%80%AE${"T".repeat(5000)}`, { letter1: pastedInto("Edit1", "T".repeat(5000)) }, ["directions", "Letter1"]],
    ["1.5 MB", `#s=${"a".repeat(1.5 * 1024 * 1024)}`, {}, ["unreadable"]],
  ];
  test("opens any fragment of a link safely, within the boxes' limits, and says what it left out", async () => {
    const { unreadable } = await enginePuzzle(page, { seed: 0 });
    // The cut lines are in the engine's order of boxes, which starts with these three.
    const lineOf = (box) => ({ unreadable, directions: texts.directionControlsLine }[box] ??
                                 texts.cutLines[["Statement", "Letter1", "Letter2"].indexOf(box)]);
    const paster = await pasteContext();
    const pasted = async ({ id, text }) => {
      await paster.fill(`#${id}`, "");
      await paster.focus(`#${id}`);
      await paster.evaluate((text) => navigator.clipboard.writeText(text), text);
      await paster.keyboard.press("Control+V");
      return paster.inputValue(`#${id}`);
    };
    // Field by field, so that a failure says briefly what differs.
    const assertSamePuzzle = (actual, expected, what) => {
      for (const [field, value] of Object.entries(expected)) {
        if (typeof value === "string") assertSameText(actual[field], value, `${what}: ${field}`);
        else assert.equal(actual[field], value, `${what}: ${field}`);
      }
    };
    for (const [what, fragment, changes, said] of fragments) {
      // Firefox opens no address past 1 MB at all.
      if (!isChromium && fragment.length > 1024 * 1024) continue;
      const puzzle = { ...builtPuzzle };
      for (const [field, value] of Object.entries(changes)) puzzle[field] = typeof value === "object" ? await pasted(value) : value;
      const p = await openPage({}, undefined, true, `${pageUrl}${fragment}`);
      assertSamePuzzle(await shownPuzzle(p), puzzle, what);
      const lines = said.map(lineOf);
      assert.equal(await p.inputValue("#Memo3"), lines.length > 0 ? lines.join("\n") : "Answer displays here.", what);
      assert.equal(await p.evaluate(() => document.querySelectorAll("img, b").length), 0, `${what}: no markup made`);
      if (lines.length > 0) assertSamePuzzle(addressPuzzle(p), puzzle, `${what}: the address rewritten`);
      await p.context().close();
    }
    await paster.context().close();
  });

  // Random fragments, and fragments that the page writes with random damage, from a fixed seed so that a
  // failure comes back: each opens a puzzle that plays, with every text within its box.
  test("opens every one of many random and damaged fragments as a playable puzzle", async () => {
    let state = 20270102;
    const random = () => {  // mulberry32
      state = (state + 0x6d2b79f5) | 0;
      let t = Math.imul(state ^ (state >>> 15), 1 | state);
      t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
      return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
    };
    const pick = (items) => items[Math.floor(random() * items.length)];
    const pieces = ["s=", "a=", "b=", "on=", "&", "=", "+", "%", "%2", "%25", "%E2%80%AE", "%F0%9F%98%80", "%ED%A0%80",
                    "%FF", "%C3", "%00", "%0A", "#", "0", "1", "T", "__________", "'s", "\u{1F600}", "\u202e", "\ud800"];
    const written = ["#s=This+sentence+holds+__________+T%27s.&a=T&b=S&on=111", "#s=Hi&a=Q&b=Z&on=010", "#on=000"];
    const damaged = () => {
      let fragment = pick(written);
      for (let change = 0, changes = 1 + Math.floor(random() * 6); change < changes; ++change) {
        const at = Math.floor(random() * (fragment.length + 1));
        const piece = random() < 0.1 ? pick(pieces).repeat(1 + Math.floor(random() * 9000)) : pick(pieces);
        fragment = random() < 0.3 ? fragment.slice(0, at) + fragment.slice(at + 1 + Math.floor(random() * 4))
                                  : fragment.slice(0, at) + piece + fragment.slice(at);
      }
      return fragment;
    };
    const made = () => `#${Array.from({ length: Math.floor(random() * 12) }, () => pick(pieces)).join("")}`;
    const p = await openPage();
    for (let run = 0; run < 300; ++run) {
      const fragment = run % 2 === 0 ? damaged() : made();
      const shown = await p.evaluate(async ({ fragment, limits }) => {
        document.getElementById("Memo3").value = "";
        // From an address that no fragment here equals, so that the page hears of each change.
        history.replaceState(null, "", "#none");
        await new Promise((resolve) => {
          window.addEventListener("hashchange", resolve, { once: true });
          location.hash = fragment;
        });
        document.getElementById("SolveitBtn").click();
        const boxes = ["Memo1", "Edit1", "Edit2"].map((id) => document.getElementById(id).value);
        return {
          over: boxes.filter((text, k) => [...text].length > limits[k]).length,
          controls: boxes.some((text) => /[\u202a-\u202e\u2066-\u2069]/.test(text)),
          enabled: [...document.querySelectorAll("button")].every((button) => !button.disabled),
          answered: document.getElementById("Memo3").value !== "",
        };
      }, { fragment, limits: texts.limits.slice(0, 3) });
      assert.deepEqual(shown, { over: 0, controls: false, enabled: true, answered: true }, `fragment ${JSON.stringify(fragment.slice(0, 200))}`);
    }
    await p.context().close();
  });

  // The engine may be ready before the page has finished loading, and so before the browser's own pageshow,
  // after which the page resets its boxes: the link's puzzle must come back after that reset.
  test("shows a link's puzzle when the engine is ready before the page has finished loading", async () => {
    const p = await openPage({}, () => {
      Object.defineProperty(document, "readyState", { get: () => "interactive" });
      window.heldPageShow = [];
      const add = window.addEventListener;
      window.addEventListener = function (type, listener, options) {
        if (type === "pageshow") return window.heldPageShow.push(listener);
        return add.call(this, type, listener, options);
      };
    }, true, `${pageUrl}#s=Hi+__________+T%27s&a=T&b=S&on=100`);
    await p.evaluate(() => window.heldPageShow.forEach((listener) => listener(new PageTransitionEvent("pageshow", { persisted: false }))));
    assert.deepEqual(await shownPuzzle(p), builtWith({ statement: "Hi __________ T's", letter1: "T", letter2: "S", countLetter2: false, countVowels: false }));
    await p.context().close();
  });

  // A link of megabytes cannot even be opened (Chromium refuses an address past 2 MB), but a script or the
  // address bar may set one on the open page.
  test("puts the first puzzle back, saying so, when the address is given 10 MB", chromiumOnly("Firefox refuses a script's address past 1 MB as malformed"), async () => {
    const p = await openPage();
    await p.click("#NewPuzzleBtn");
    await recordAnnouncements(p);
    await p.evaluate(() => { location.hash = `s=${"a".repeat(10 * 1024 * 1024)}`; });
    await p.waitForFunction(() => location.hash.length < 1000);
    const { unreadable } = await enginePuzzle(p, { seed: 0 });
    assert.deepEqual(await shownPuzzle(p), builtPuzzle);
    assert.equal(await p.inputValue("#Memo3"), unreadable);
    assert.equal((await waitForAnnouncement(p, 1)).at(-1).trim(), unreadable);
    assert.deepEqual(addressPuzzle(p), builtPuzzle);
    await p.context().close();
  });

  everyShardTest("makes no request but its own, keeps nothing between visits and logs no error", async () => {
    // Firefox's driver reports no load from disk, and so not the page's own.
    const own = isChromium ? [pageUrl] : [];
    assert.deepEqual([...new Set(requests.map((url) => url.replace(/#.*/, "")))].filter((url) => url !== "about:blank"), own);
    const kept = await page.evaluate(() => ({
      local: localStorage.length, session: sessionStorage.length, cookies: document.cookie,
    }));
    assert.deepEqual(kept, { local: 0, session: 0, cookies: "" });
    assert.deepEqual(problems, []);
  });
});
