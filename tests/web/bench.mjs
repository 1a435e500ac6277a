// How quickly the page answers, in Debian's chromium, after the web preset's build:
//   node build-web/tests/web/bench.mjs [PAGE]      (PAGE: build-web/web/quillory.html by default)
// Reports the time from navigation until the buttons are enabled, and the time of a click on each button with
// the initial controls, the layout it causes included (the median of many runs).
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

const page = process.argv[2] ?? new URL("../../web/quillory.html", import.meta.url).pathname;
const runs = 200;
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];

const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium" });
const readyTimes = [];
for (let load = 0; load < 10; ++load) {
  const context = await browser.newContext();
  const tab = await context.newPage();
  await tab.goto(pathToFileURL(page).href);
  await tab.waitForFunction(() => performance.getEntriesByName("quillory-ready").length > 0);
  readyTimes.push(await tab.evaluate(() => performance.getEntriesByName("quillory-ready")[0].startTime));
  await context.close();
}
console.log(`ready after navigation: median ${median(readyTimes).toFixed(1)} ms over ${readyTimes.length} loads`);

const context = await browser.newContext();
const tab = await context.newPage();
await tab.goto(pathToFileURL(page).href);
await tab.waitForFunction(() => performance.getEntriesByName("quillory-ready").length > 0);
for (const id of ["SolveitBtn", "CheckitBtn"]) {
  const times = await tab.evaluate(({ id, runs }) => {
    const button = document.getElementById(id);
    const times = [];
    for (let run = 0; run < runs; ++run) {
      const start = performance.now();
      button.click();
      void document.body.offsetHeight;  // the layout the new answer causes
      times.push(performance.now() - start);
    }
    return times;
  }, { id, runs });
  console.log(`${id} click with layout: median ${median(times).toFixed(3)} ms, slowest ${Math.max(...times).toFixed(3)} ms over ${runs}`);
}
await browser.close();
