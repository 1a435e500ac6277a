// SPDX-License-Identifier: MIT
// The installable site in Debian's Chromium, served over HTTP from localhost (a secure origin) by a server of
// the test's own, as any static host would serve it. Run by `ctest --preset web`, which sets QUILLORY_SITE
// (the built site folder), QUILLORY_SOURCE_DIR (the checkout, for the worker's template and the script that
// seals it), CMAKE_COMMAND and CHROMIUM.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";
import { execFileSync } from "node:child_process";
import { chromium } from "playwright-core";

const site = process.env.QUILLORY_SITE;
const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".png": "image/png",
                ".webmanifest": "application/manifest+json" };
const solved = "\nSix L's, five N's, sixteen vowels\n\nSix L's, seven N's, seventeen vowels";

// A static host: the folder's files under /quillory/, the folder switched when a new release is served. Like
// many hosts it lets the browser keep every file for an hour, so that only a worker that fetches past the HTTP
// cache stores a new release's files. While `workerHeld` is set, the worker's script waits for it.
let served = site;
let workerHeld = null;
let workerAsked = 0;
const server = createServer(async (request, response) => {
  const path = normalize(decodeURIComponent(new URL(request.url, "http://localhost").pathname));
  const file = path === "/quillory/" ? "index.html" : path.replace(/^\/quillory\//, "");
  if (!path.startsWith("/quillory/") || file.includes("/") || !readdirSync(served).includes(file)) {
    response.writeHead(404).end();
    return;
  }
  if (file === "sw.js") {
    ++workerAsked;
    await workerHeld;
  }
  response.writeHead(200, { "Content-Type": types[extname(file)] ?? "application/octet-stream", "Cache-Control": "max-age=3600" });
  response.end(readFileSync(join(served, file)));
});

// A copy of the site with its page changed by a comment that names it, sealed by the build's own script, as a
// second build would make it.
function newRelease(name) {
  const release = mkdtempSync(join(tmpdir(), "quillory-release-"));
  cpSync(site, release, { recursive: true });
  const page = readFileSync(join(release, "index.html"), "utf8");
  writeFileSync(join(release, "index.html"), page.replace("</body>", `<!-- ${name} -->\n</body>`));
  execFileSync(process.env.CMAKE_COMMAND, [`-DSITE=${release}`, `-DWORKER=${process.env.QUILLORY_SOURCE_DIR}/web/sw.js`,
                                           "-P", `${process.env.QUILLORY_SOURCE_DIR}/web/seal_site.cmake`]);
  return release;
}

let context;
let profile;
let address;
const problems = [];

async function visit(context, fragment = "") {
  const page = await context.newPage();
  page.on("console", (message) => { if (message.type() === "error" || message.type() === "warning") problems.push(message.text()); });
  page.on("pageerror", (error) => problems.push(String(error)));
  await page.goto(`${address}${fragment}`);
  await page.waitForFunction(() => !document.getElementById("CheckitBtn").disabled);
  return page;
}

// The worker's caches and, for each, the files it holds, by name relative to the site.
const cached = (page) => page.evaluate(async () => {
  const held = {};
  for (const name of await caches.keys()) {
    const requests = await (await caches.open(name)).keys();
    held[name] = requests.map((request) => new URL(request.url).pathname.replace(/^\/quillory\//, "")).sort();
  }
  return held;
});

// Waits until the worker that the page registered is active: a registration that fails, at a wrong path say,
// or a worker that fails to install fails at once, rather than waiting for ever.
const activeWorker = (page) => page.evaluate(async () => {
  if (!window.registering) throw new Error("the page registers no service worker");
  const registration = await window.registering;
  const worker = registration.installing ?? registration.waiting ?? registration.active;
  while (worker.state !== "activated") {
    if (worker.state === "redundant") throw new Error("the service worker failed to install");
    await new Promise((resolve) => worker.addEventListener("statechange", resolve, { once: true }));
  }
});

// Waits, across the page's own reloads, until `check` holds in it.
async function eventually(page, check, what) {
  for (let tries = 0; tries < 200; ++tries) {
    try {
      if (await page.evaluate(check)) return;
    } catch {
      // the page was loading afresh
    }
    await page.waitForTimeout(50);
  }
  assert.fail(what);
}

before(async () => {
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  address = `http://localhost:${server.address().port}/quillory/`;
  // A profile of its own rather than an incognito context, where no site is installable.
  profile = mkdtempSync(join(tmpdir(), "quillory-profile-"));
  context = await chromium.launchPersistentContext(profile, { executablePath: process.env.CHROMIUM });
  // Each page's registration of its worker, for activeWorker.
  await context.addInitScript(() => {
    const register = ServiceWorkerContainer.prototype.register;
    ServiceWorkerContainer.prototype.register = function (...args) {
      window.registering = register.apply(this, args);
      return window.registering;
    };
  });
});

after(async () => {
  await context?.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
});

// Each test that waits for a worker fails within a minute, whatever the worker does.
const patience = { timeout: 60_000 };

describe("the site", () => {
  const files = readdirSync(site).filter((file) => file !== "sw.js").sort();
  let firstVisit;

  test("holds only the page, its manifest, its worker and its icons", () => {
    assert.deepEqual(readdirSync(site).sort(),
      ["icon-192.png", "icon-512.png", "icon-maskable-512.png", "index.html", "manifest.webmanifest", "sw.js"]);
  });

  test("is installable, with a manifest that parses cleanly", patience, async () => {
    const page = await visit(context);
    firstVisit = page;
    const session = await context.newCDPSession(page);
    const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, []);
    const manifest = await session.send("Page.getAppManifest");
    assert.deepEqual(manifest.errors, []);
    assert.equal(new URL(manifest.url).pathname, "/quillory/manifest.webmanifest");
    await session.detach();
  });

  test("keeps exactly its own files after one visit", patience, async () => {
    const page = firstVisit;
    await activeWorker(page);
    const held = await cached(page);
    assert.equal(Object.keys(held).length, 1);
    assert.deepEqual(Object.values(held)[0], files);
    const kept = await page.evaluate(async () => ({
      local: localStorage.length, session: sessionStorage.length, cookies: document.cookie,
      databases: (await indexedDB.databases()).length,
    }));
    assert.deepEqual(kept, { local: 0, session: 0, cookies: "", databases: 0 });
  });

  test("plays offline", patience, async () => {
    await context.setOffline(true);
    const page = await visit(context);
    await page.click("#SolveitBtn");
    assert.equal(await page.inputValue("#Memo3"), solved);
    await page.close();
    await context.setOffline(false);
  });

  test("opens a link's puzzle, offline too, and keeps it across a reload", patience, async () => {
    await context.setOffline(true);
    const link = `#s=${encodeURIComponent("Just __________ T's, __________ S's, \u00e9t\u00e9.")}&a=T&b=S&on=110`;
    const page = await visit(context, link);
    const shown = () => page.evaluate(() => [...["Memo1", "Edit1", "Edit2"].map((id) => document.getElementById(id).value),
                                             ...["CheckBox1", "CheckBox2", "CheckBox3"].map((id) => document.getElementById(id).checked)]);
    const linked = ["Just __________ T's, __________ S's, \u00e9t\u00e9.", "T", "S", true, true, false];
    assert.deepEqual(await shown(), linked);
    await page.reload();
    await page.waitForFunction(() => !document.getElementById("CheckitBtn").disabled);
    assert.deepEqual(await shown(), linked, "after a reload");
    await page.close();
    await context.setOffline(false);
  });

  test("takes a new release on the next visit online, and drops the old one", patience, async () => {
    const before = Object.keys(await cached(firstVisit));
    await firstVisit.close();
    served = newRelease("the next release");
    try {
      const next = await visit(context);
      await eventually(next, () => document.documentElement.outerHTML.includes("the next release"), "the new release was not served");
      const held = await cached(next);
      assert.equal(Object.keys(held).length, 1);
      assert.notDeepEqual(Object.keys(held), before);
      assert.deepEqual(Object.values(held)[0], files);
      await next.waitForFunction(() => !document.getElementById("CheckitBtn").disabled);
      await next.click("#SolveitBtn");
      assert.equal(await next.inputValue("#Memo3"), solved);
      await next.close();
    } finally {
      rmSync(served, { recursive: true });
      served = site;
    }
  });

  // The worker's script is held back until the player has clicked, so that the click comes first.
  test("keeps a release whose page has been played until the next visit, a click on Solve being play", patience, async () => {
    served = newRelease("a release after it");
    const asked = workerAsked;
    let letWorkerGo;
    workerHeld = new Promise((resolve) => { letWorkerGo = resolve; });
    try {
      const page = await visit(context);
      assert.ok(await page.evaluate(() => document.documentElement.outerHTML.includes("the next release")), "the release kept");
      await page.evaluate(() => {
        window.visitMarker = "this visit";
        window.takenOver = new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve));
      });
      await page.click("#SolveitBtn");
      for (let tries = 0; workerAsked === asked; ++tries) {
        assert.ok(tries < 200, "the page never looked for a new release");
        await page.waitForTimeout(50);
      }
      letWorkerGo();
      await page.evaluate(() => window.takenOver);
      // A reload, had the page begun one, would have replaced this document by now.
      const stayed = await page.evaluate(() => new Promise((resolve) => setTimeout(() => resolve(window.visitMarker), 500)))
        .catch(() => "a page loaded afresh");
      assert.equal(stayed, "this visit");
      assert.equal(await page.inputValue("#Memo3"), solved);
      await page.close();
      const next = await visit(context);
      assert.ok(await next.evaluate(() => document.documentElement.outerHTML.includes("a release after it")), "the next visit's release");
      await next.close();
    } finally {
      letWorkerGo();
      workerHeld = null;
      rmSync(served, { recursive: true });
      served = site;
    }
  });

  test("logs no error", () => {
    assert.deepEqual(problems, []);
  });
});
