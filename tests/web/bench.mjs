// SPDX-License-Identifier: MIT
// How quickly the page answers, in Debian's chromium or (QUILLORY_BROWSER=firefox) Firefox ESR, after the web
// preset's build:
//   node build-web/tests/web/bench.mjs [PAGE] [--start-up] [--loads=N]
// (PAGE: build-web/web/quillory.html by default; N, the fresh visits for each start-up time, 10 by default)
// Reports, as information and not as a test:
// - the bytes of the page and of each of the site's files;
// - start-up: the time from navigation until the buttons are enabled, beside an empty page's time to run its
//   one script, loaded in turn with it in the same run, and their ratio; with the longest task of the page's
//   start-up (in Chromium only, which alone reports its tasks); on a desktop and on a phone (a 360 px viewport
//   and the processor slowed six times, in Chromium only, which alone can slow the processor); for the one-file
//   page and for the installable site (build-web/web/site, or SITE) served from localhost, a first visit and
//   one again with the network off (in Chromium only, as the site's tests are). With --start-up, only this.
// - the time of a click on each button with the initial controls, the layout it causes included (the median
//   of many runs; Hint's with the guesses put back to "0" before each, and the puzzle commands' fewer, as
//   browsers throttle a page that pushes entries onto its history too often); and on the phone each click
//   until its frame has been drawn;
// - a paste of 50 MB into each of the eight boxes, of Latin text on one line, of emoji (four bytes, two UTF-16
//   code units and one character each) and of lines, and into each multi-line box lines under and just over
//   its limit; then Backspace and a letter typed in the full box, and a click on "Solve it!", each until the
//   next frame has been drawn.
import { mkdtempSync, readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join } from "node:path";
import { pathToFileURL } from "node:url";
import { isChromium, launchBrowser } from "./browser.mjs";

const [pagePath = new URL("../../web/quillory.html", import.meta.url).pathname] = process.argv.slice(2).filter((a) => !a.startsWith("--"));
const page = pathToFileURL(pagePath).href;
const startUpOnly = process.argv.includes("--start-up");
const site = process.env.SITE ?? new URL("../../web/site", import.meta.url).pathname;
const runs = 200;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ready = () => performance.getEntriesByName("quillory-ready").length > 0;

// The page against which start-up is measured: an empty one, ready once its one script has run.
const emptyPage = `<!DOCTYPE html><html lang="en"><meta charset="utf-8"><title>Empty</title><script>performance.mark("quillory-ready")</script></html>`;
const emptyPageFile = join(mkdtempSync(join(tmpdir(), "quillory-bench-")), "empty.html");
writeFileSync(emptyPageFile, emptyPage);
const phone = { viewport: { width: 360, height: 740 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const profiles = [["desktop", {}, 1], ...(isChromium ? [["phone (360 px, 6x slower)", phone, 6]] : [])];
const loads = Number(process.argv.find((a) => a.startsWith("--loads="))?.slice("--loads=".length) ?? 10);

// Each task of 50 ms or more that the browser reports, from before the page's first script.
const recordLongTasks = () => {
  window.longestTask = 0;
  if (PerformanceObserver.supportedEntryTypes?.includes("longtask")) {
    new PerformanceObserver((list) => {
      for (const task of list.getEntries()) window.longestTask = Math.max(window.longestTask, task.duration);
    }).observe({ type: "longtask" });
  }
};

// One fresh visit to `address` in `context`: the milliseconds from navigation until it is ready, and the longest
// task until then. The tasks are reported after they end: a frame later.
async function visit(context, address, slowdown) {
  const tab = await context.newPage();
  if (slowdown > 1) {
    await (await context.newCDPSession(tab)).send("Emulation.setCPUThrottlingRate", { rate: slowdown });
  }
  await tab.goto(address);
  await tab.waitForFunction(ready);
  const { time, longestTask } = await tab.evaluate(async () => {
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 100)));
    return { time: performance.getEntriesByName("quillory-ready")[0].startTime, longestTask: window.longestTask };
  });
  return { tab, time, longestTask };
}

// The medians over fresh visits of the empty page and of `address`, in turn, and of `address` visited again
// offline where `offline` is set, once its worker is active.
async function startUp(address, emptyAddress, options, slowdown, offline = false) {
  const empty = [];
  const first = [];
  const again = [];
  const tasks = [];
  for (let load = 0; load < loads; ++load) {
    const emptyContext = await browser.newContext(options);
    empty.push((await visit(emptyContext, emptyAddress, slowdown)).time);
    await emptyContext.close();
    const context = await browser.newContext(options);
    await context.addInitScript(recordLongTasks);
    const { tab, time, longestTask } = await visit(context, address, slowdown);
    first.push(time);
    tasks.push(longestTask);
    if (offline) {
      await tab.evaluate(async () => {
        const registration = await navigator.serviceWorker.ready;
        if (registration.active.state !== "activated") {
          await new Promise((resolve) => registration.active.addEventListener("statechange", resolve));
        }
      });
      await tab.close();
      await context.setOffline(true);
      again.push((await visit(context, address, slowdown)).time);
    }
    await context.close();
  }
  return { empty: median(empty), first: median(first), again: offline ? median(again) : 0, longestTask: Math.max(...tasks) };
}

const startUpLine = (what, { empty, first, longestTask }) =>
  `${what}: ready after navigation: median ${first.toFixed(1)} ms, an empty page ${empty.toFixed(1)} ms: ${(first / empty).toFixed(2)}x; ` +
  (isChromium ? `longest task ${longestTask.toFixed(0)} ms (0: none of 50 ms or more)` : "no tasks reported");

console.log(`page: ${statSync(pagePath).size} bytes; site: ${readdirSync(site).sort().map((file) => `${file} ${statSync(join(site, file)).size}`).join(", ")} bytes`);
const browser = await launchBrowser();
for (const [profile, options, slowdown] of profiles) {
  console.log(startUpLine(`page, ${profile}`, await startUp(page, pathToFileURL(emptyPageFile).href, options, slowdown)));
}
if (isChromium) {
  // The site, as a static host serves it, and the empty page beside it.
  const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".png": "image/png",
                  ".webmanifest": "application/manifest+json" };
  const server = createServer((request, response) => {
    const file = new URL(request.url, "http://localhost").pathname.slice(1) || "index.html";
    if (file === "empty.html") {
      response.writeHead(200, { "Content-Type": types[".html"] }).end(emptyPage);
      return;
    }
    try {
      const body = readFileSync(join(site, file));
      response.writeHead(200, { "Content-Type": types[extname(file)] ?? "application/octet-stream" }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const siteAddress = `http://localhost:${server.address().port}/`;
  for (const [profile, options, slowdown] of profiles) {
    const measured = await startUp(siteAddress, `${siteAddress}empty.html`, options, slowdown, true);
    console.log(`${startUpLine(`site, ${profile}`, measured)}; offline, visiting again: median ${measured.again.toFixed(1)} ms`);
  }
  server.close();
}
if (startUpOnly) {
  await browser.close();
  process.exit(0);
}

// Gives the page untilDrawn(start): a promise of the time since `start` once the frame that shows what was
// just done has been drawn.
const installUntilDrawn = () => {
  window.untilDrawn = (start) => new Promise((resolve) => {
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => resolve(performance.now() - start);
      channel.port2.postMessage(null);
    });
  });
};

{
  const context = await browser.newContext();
  const tab = await context.newPage();
  await tab.goto(page);
  await tab.waitForFunction(ready);
  const desktopClicks = [["SolveitBtn", runs], ["CheckitBtn", runs], ["HintBtn", runs], ["NewPuzzleBtn", 40],
                         ["TodaysPuzzleBtn", 40], ["StartOverBtn", 40]];
  for (const [id, runs] of desktopClicks) {
    const times = await tab.evaluate(({ id, runs }) => {
      const button = document.getElementById(id);
      const times = [];
      for (let run = 0; run < runs; ++run) {
        ["Edit3", "Edit4", "Edit5"].forEach((guess) => { document.getElementById(guess).value = "0"; });
        const start = performance.now();
        button.click();
        void document.body.offsetHeight;  // the layout the new answer causes
        times.push(performance.now() - start);
      }
      return times;
    }, { id, runs });
    console.log(`${id} click with layout: median ${median(times).toFixed(3)} ms, slowest ${Math.max(...times).toFixed(3)} ms over ${runs}`);
  }
  await context.close();
}

if (isChromium) {
  {
    const context = await browser.newContext(phone);
    const tab = await context.newPage();
    await (await context.newCDPSession(tab)).send("Emulation.setCPUThrottlingRate", { rate: 6 });
    await tab.goto(page);
    await tab.waitForFunction(ready);
    await tab.evaluate(installUntilDrawn);
    for (const id of ["SolveitBtn", "CheckitBtn", "HintBtn", "NewPuzzleBtn"]) {
      const times = [];
      for (let run = 0; run < 20; ++run) {
        times.push(await tab.evaluate(async (id) => {
          ["Edit3", "Edit4", "Edit5"].forEach((guess) => { document.getElementById(guess).value = "0"; });
          const start = performance.now();
          document.getElementById(id).click();
          return window.untilDrawn(start);
        }, id));
      }
      console.log(`phone: ${id} click until drawn: median ${median(times).toFixed(1)} ms over ${times.length}`);
    }
    await context.close();
  }

}

// A paste through the clipboard with Ctrl+V, timed from the key until the frame that shows it has been drawn.
// A box that takes longer than ten seconds is reported as such and its tab closed: a text area that takes all
// 50 MB keeps its tab busy for minutes and grows it past 10 GB.
const patience = 10_000;
const withinPatience = (promise) => {
  let timer;
  const late = new Promise((resolve) => { timer = setTimeout(resolve, patience, null); });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
};
const multiLineBoxes = [["instructions", "Memo2"], ["statement", "Memo1"], ["answer box", "Memo3"]];
const oneLineBoxes = [["first letter", "Edit1"], ["second letter", "Edit2"], ["first guess", "Edit3"],
                      ["second guess", "Edit4"], ["vowel guess", "Edit5"]];
// Each is made in the tab from a piece repeated, rather than sent to it whole: 50 MB of Latin text on one line,
// of emoji, and of lines of 28 characters; and in the multi-line boxes, whose limit is 65536 characters, lines
// of text under that (60,000 characters) and just over it (70,000), as a long document's pasted page may be.
const line = "Lorem ipsum dolor sit amet.\n";
const pastes = [["50 MB", "Lorem ipsum dolor sit amet. ", 50e6 / 28], ["50 MB of emoji", "\u{1F600}", 50e6 / 4],
                ["50 MB of lines", line, 50e6 / 28]];
const linePastes = [["60,000 characters of lines", line, 60_000 / 28], ["70,000 characters of lines", line, 70_000 / 28]];
const cases = [...multiLineBoxes, ...oneLineBoxes].flatMap((box) => pastes.map((paste) => [box, paste]))
  .concat(multiLineBoxes.flatMap((box) => linePastes.map((paste) => [box, paste])));
for (const [[kind, id], [what, piece, times]] of cases) {
  const context = await browser.newContext();
  // Firefox lets a page write the clipboard unasked, and its driver grants no permission to every origin.
  if (isChromium) await context.grantPermissions(["clipboard-read", "clipboard-write"]);
  const tab = await context.newPage();
  tab.setDefaultTimeout(60_000);
  await tab.goto(page);
  await tab.waitForFunction(ready);
  await tab.evaluate(installUntilDrawn);
  await tab.evaluate(([piece, times]) => navigator.clipboard.writeText(piece.repeat(times)), [piece, times]);
  await tab.focus(`#${id}`);
  await tab.keyboard.press("Control+A");
  // Each key's time starts at its keydown, which the page sees before its default action.
  await tab.evaluate((id) => {
    window.drawn = [];
    document.getElementById(id).addEventListener("keydown", () => {
      window.untilDrawn(performance.now()).then((ms) => window.drawn.push(ms));
    });
  }, id);
  const timed = async (act) => {
    const count = await tab.evaluate(() => window.drawn.length);
    await act();
    await tab.waitForFunction((count) => window.drawn.length > count, count);
    return tab.evaluate(() => window.drawn.at(-1));
  };
  const paste = await withinPatience(timed(() => tab.keyboard.press("Control+V")));
  if (paste === null) {
    console.log(`${what} pasted into the ${kind}: not drawn within ${patience / 1000} s`);
    await withinPatience(context.close());
    continue;
  }
  const held = await tab.evaluate((id) => [...document.getElementById(id).value].length, id);
  const deletion = await timed(() => tab.keyboard.press("Backspace"));
  const typing = await timed(() => tab.keyboard.press("x"));
  const solve = await tab.evaluate(async () => {
    const start = performance.now();
    document.getElementById("SolveitBtn").click();
    return window.untilDrawn(start);
  });
  console.log(`${what} pasted into the ${kind}: ${paste.toFixed(0)} ms until drawn (it holds ${held} characters); then Backspace ${deletion.toFixed(0)} ms, a letter ${typing.toFixed(0)} ms, Solve ${solve.toFixed(0)} ms`);
  await context.close();
}
await browser.close();
