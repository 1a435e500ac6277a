// The web page in Debian's Chromium, opened from disk as a user would. Run by `ctest --preset web`, which sets
// QUILLORY_PAGE (the built page) and QUILLORY_SOURCE_DIR (the checkout, for the window's layout and the
// engine tests' table of answers).
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

const root = pathToFileURL(`${process.env.QUILLORY_SOURCE_DIR}/`);
const pagePath = process.env.QUILLORY_PAGE;
const pageUrl = pathToFileURL(pagePath).href;
const homepage = process.env.QUILLORY_HOMEPAGE ?? "https://example.org/quillory";

// The texts of form1.ui, by widget name and property.
function formTexts() {
  const ui = readFileSync(new URL("window/form1.ui", root), "utf8");
  const decode = (s) =>
    s.replace(/&quot;/g, '"').replace(/&apos;/g, "'").replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&amp;/g, "&");
  const texts = {};
  const widget = /<widget class="(\w+)" name="(\w+)">([\s\S]*?)(?=<widget |<\/widget>)/g;
  for (const [, , name, body] of ui.matchAll(widget)) {
    texts[name] = {};
    for (const [, property, value] of body.matchAll(/<property name="(\w+)">\s*<string>([\s\S]*?)<\/string>/g)) {
      texts[name][property] = decode(value);
    }
  }
  return texts;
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

const VerdictTexts = { Holds: "This count holds", DoesNotHold: "This count does not hold", NotANumber: "Not a number from 0 to 99" };

// WCAG 2's contrast ratio of two CSS colours.
function contrast(one, other) {
  const luminance = (rgb) => {
    const [r, g, b] = rgb.map((c) => (c / 255 <= 0.04045 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4));
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [a, b] = [luminance(one), luminance(other)];
  return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
}

let browser;
let page;
const requests = [];
const problems = [];

async function openPage(options = {}) {
  const context = await browser.newContext(options);
  const opened = await context.newPage();
  opened.on("request", (request) => requests.push(request.url()));
  opened.on("console", (message) => { if (message.type() === "error" || message.type() === "warning") problems.push(message.text()); });
  opened.on("pageerror", (error) => problems.push(String(error)));
  await opened.goto(pageUrl);
  await opened.waitForFunction(() => !document.getElementById("CheckitBtn").disabled);
  return opened;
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

// What a screen reader is told of a control: its role, name and description in Chromium's accessibility tree.
async function accessible(p, id) {
  const session = await p.context().newCDPSession(p);
  const { nodes } = await session.send("Accessibility.getFullAXTree");
  const { node } = await session.send("DOM.describeNode", { objectId: (await session.send("Runtime.evaluate", { expression: `document.getElementById(${JSON.stringify(id)})` })).result.objectId });
  const found = nodes.find((n) => n.backendDOMNodeId === node.backendNodeId);
  await session.detach();
  return { role: found?.role?.value, name: found?.name?.value ?? "", description: found?.description?.value ?? "" };
}

const shownVerdicts = (p) =>
  p.evaluate(() => ["Edit3", "Edit4", "Edit5"].map((id) => {
    const box = document.getElementById(id);
    const mark = box.parentElement.querySelector(".mark svg");
    return { title: box.title, mark: mark ? mark.dataset.verdict : "" };
  }));

before(async () => {
  browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium" });
  page = await openPage();
});

after(async () => {
  await browser?.close();
});

describe("the page", () => {
  test("holds the window's texts and initial values", async () => {
    const ui = formTexts();
    const shown = await page.evaluate(() => {
      const value = (id) => document.getElementById(id).value;
      const text = (id) => document.getElementById(id).textContent;
      const label = (id) => document.querySelector(`label[for=${id}]`).textContent;
      return {
        Memo1: value("Memo1"), Memo2: value("Memo2"), Memo3: value("Memo3"),
        Edit1: value("Edit1"), Edit2: value("Edit2"), Edit3: value("Edit3"), Edit4: value("Edit4"), Edit5: value("Edit5"),
        CheckBox1: label("CheckBox1"), CheckBox2: label("CheckBox2"), CheckBox3: label("CheckBox3"),
        SolveitBtn: text("SolveitBtn"), CheckitBtn: text("CheckitBtn"), Label1: text("Label1"), Label2: text("Label2"),
        title: document.title,
      };
    });
    for (const [name, value] of Object.entries(shown)) {
      if (name === "title") continue;
      const expected = ui[name].plainText ?? ui[name].text;
      assert.equal(value, expected, name);
    }
    assert.equal(shown.title, ui.TForm1?.windowTitle ?? "Quillory");
    for (const [name, properties] of Object.entries(ui)) {
      // The labels' names are their texts, compared above; the page's own landmark names the puzzle.
      if (properties.accessibleName === undefined || ["Label1", "Label2", "Panel1"].includes(name)) continue;
      const { name: said, description } = await accessible(page, name);
      assert.equal(said, properties.accessibleName, `accessible name of ${name}`);
      if (properties.accessibleDescription !== undefined) {
        assert.equal(description, properties.accessibleDescription, `accessible description of ${name}`);
      }
    }
    const caption = await accessible(page, "StaticText1");
    assert.equal(caption.role, "link");
    assert.equal(caption.name, `Quillory, a word puzzle by the Quillory team: ${homepage}`);
    assert.equal(await page.getAttribute("#StaticText1", "href"), homepage);
  });

  test("gives the engine's answers through its controls", async () => {
    const cases = puzzleCases();
    assert.ok(cases.length > 20);
    for (const c of cases) {
      await setControls(page, c);
      await page.click(c.command === "solve" ? "#SolveitBtn" : "#CheckitBtn");
      assert.equal(await page.inputValue("#Memo3"), c.answer, `puzzle_cases.tsv line ${c.line}`);
      if (c.command === "check") {
        const titles = (await shownVerdicts(page)).map((v) => v.title);
        assert.deepEqual(titles, c.verdicts.map((v) => VerdictTexts[v] ?? ""), `verdicts, line ${c.line}`);
      }
    }
  });

  test("sends a lone surrogate to the engine as U+FFFD", async () => {
    await setControls(page, { statement: "\uD800 __________", letters: ["\uFFFD", "N"], switches: [true, false, false], guesses: ["", "", ""] });
    await page.click("#SolveitBtn");
    assert.equal(await page.inputValue("#Memo3"), "\nOne \uFFFD's, ");
  });

  test("marks each guess by shape, with the verdict as tooltip and description, until what it read changes", async () => {
    const changes = [
      ["typing in the statement", (p) => p.type("#Memo1", "x")],
      ["typing a letter", (p) => p.type("#Edit1", "x")],
      ["typing a guess", (p) => p.type("#Edit5", "x")],
      ["a switch", (p) => p.click("#CheckBox3")],
      ["Solve", (p) => p.click("#SolveitBtn")],
    ];
    for (const [what, change] of changes) {
      const p = await openPage();
      await setControls(p, { statement: "This rectangle holds __________ L's, \n__________ N's, and __________ vowels \nin all.\n", letters: ["L", "N"], switches: [true, true, true], guesses: ["six", "4", "x"] });
      // Enter in a guess box checks.
      await p.focus("#Edit4");
      await p.keyboard.press("Enter");
      assert.equal(await p.inputValue("#Memo3"), 'Sorry, "x" is not a number from 0 to 99');
      assert.deepEqual(await shownVerdicts(p), [{ title: "", mark: "" }, { title: "", mark: "" }, { title: VerdictTexts.NotANumber, mark: "NotANumber" }]);
      await p.fill("#Edit5", "sixteen");
      await p.keyboard.press("Enter");
      assert.deepEqual((await shownVerdicts(p)).map((v) => v.mark), ["Holds", "DoesNotHold", "Holds"]);
      assert.equal((await accessible(p, "Edit4")).description, VerdictTexts.DoesNotHold);
      assert.equal((await accessible(p, "Edit3")).description, VerdictTexts.Holds);
      await change(p);
      assert.deepEqual(await shownVerdicts(p), Array(3).fill({ title: "", mark: "" }), what);
      assert.equal((await accessible(p, "Edit4")).description, "", what);
      await p.context().close();
    }
  });

  test("announces each answer politely", async () => {
    assert.equal(await page.getAttribute("#Announcer", "aria-live"), "polite");
    for (const button of ["#SolveitBtn", "#SolveitBtn", "#CheckitBtn"]) {
      await page.click(button);
      const answer = await page.inputValue("#Memo3");
      let announced;
      for (let tries = 0; tries < 100 && announced !== answer; ++tries) {
        await page.waitForTimeout(10);
        announced = await page.textContent("#Announcer");
      }
      assert.equal(announced, answer);
    }
  });

  test("reaches every control by Tab in reading order, with a visible focus ring", async () => {
    const p = await openPage();
    const visited = [];
    for (let presses = 0; presses < 14; ++presses) {
      await p.keyboard.press("Tab");
      visited.push(await p.evaluate(() => {
        const focused = document.activeElement;
        const style = getComputedStyle(focused);
        return `${focused.id}${style.outlineStyle !== "none" && parseFloat(style.outlineWidth) >= 2 ? "" : " (no ring)"}`;
      }));
    }
    assert.deepEqual(visited, ["Memo2", "CheckBox1", "Edit1", "CheckBox2", "Edit2", "CheckBox3", "SolveitBtn",
                               "Edit3", "Edit4", "Edit5", "CheckitBtn", "Memo1", "Memo3", "StaticText1"]);
    await p.context().close();
  });

  test("keeps its buttons disabled until the engine has loaded", () => {
    const markup = readFileSync(pagePath, "utf8");
    assert.match(markup, /<button type="button" id="SolveitBtn" disabled/);
    assert.match(markup, /<button type="button" id="CheckitBtn" disabled/);
  });

  for (const colorScheme of ["light", "dark"]) {
    test(`reads at 4.5:1 or better in the ${colorScheme} scheme`, async () => {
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
                     "Label1", "Label2", "StaticText1"];
        const elements = [...ids.map((id) => document.getElementById(id)), ...document.querySelectorAll("label")];
        return elements.map((e) => ({ id: e.id || e.htmlFor, text: rgb(getComputedStyle(e).color), ground: background(e) }));
      });
      for (const { id, text, ground } of pairs) {
        const ratio = contrast(text, ground);
        assert.ok(ratio >= 4.5, `${id}: ${text} on ${ground} is ${ratio.toFixed(2)}:1`);
      }
      const instructions = pairs.find((pair) => pair.id === "Memo2");
      assert.deepEqual(instructions.ground, [255, 255, 221]);
      await p.context().close();
    });
  }

  test("fits 320 px with no sideways scrolling, every control at least 24 px square", async () => {
    const p = await openPage({ viewport: { width: 320, height: 640 } });
    const layout = await p.evaluate(() => ({
      scrollWidth: document.documentElement.scrollWidth,
      controls: [...document.querySelectorAll("textarea, input, button, a")].map((e) => {
        const r = e.getBoundingClientRect();
        return { id: e.id, left: r.left, right: r.right, width: r.width, height: r.height };
      }),
    }));
    assert.ok(layout.scrollWidth <= 320, `scroll width ${layout.scrollWidth}`);
    for (const c of layout.controls) {
      assert.ok(c.left >= 0 && c.right <= 320, `${c.id} spans ${c.left}..${c.right}`);
      assert.ok(c.width >= 24 && c.height >= 24, `${c.id} is ${c.width} x ${c.height}`);
    }
    await p.context().close();
  });

  test("follows the window's arrangement on a wide screen", async () => {
    const p = await openPage({ viewport: { width: 1200, height: 800 } });
    const box = async (selector) => (await p.locator(selector).boundingBox());
    const [instructions, controls, statement, answers, caption] = await Promise.all(
      ["#Memo2", ".controls", "#Memo1", "#Memo3", "#StaticText1"].map(box));
    assert.ok(instructions.x < controls.x && Math.abs(instructions.y - controls.y) < 40, "instructions left of the controls");
    assert.ok(statement.y > instructions.y + instructions.height - 1 && statement.x < answers.x, "statement bottom left");
    assert.ok(Math.abs(statement.y - answers.y) < 2, "answers bottom right");
    assert.ok(caption.y > Math.max(statement.y + statement.height, answers.y + answers.height), "caption at the bottom");
    await p.context().close();
  });

  test("makes no request but its own, keeps nothing between visits and logs no error", async () => {
    assert.deepEqual([...new Set(requests)], [pageUrl]);
    const kept = await page.evaluate(() => ({
      local: localStorage.length, session: sessionStorage.length, cookies: document.cookie,
    }));
    assert.deepEqual(kept, { local: 0, session: 0, cookies: "" });
    assert.deepEqual(problems, []);
  });
});
