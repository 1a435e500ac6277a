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

// A static host: the folder's files under /quillory/, the folder switched when a new release is served.
let served = site;
const server = createServer((request, response) => {
  const path = normalize(decodeURIComponent(new URL(request.url, "http://localhost").pathname));
  const file = path === "/quillory/" ? "index.html" : path.replace(/^\/quillory\//, "");
  if (!path.startsWith("/quillory/") || file.includes("/") || !readdirSync(served).includes(file)) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { "Content-Type": types[extname(file)] ?? "application/octet-stream" });
  response.end(readFileSync(join(served, file)));
});

let context;
let profile;
let address;
const problems = [];

async function visit(context) {
  const page = await context.newPage();
  page.on("console", (message) => { if (message.type() === "error" || message.type() === "warning") problems.push(message.text()); });
  page.on("pageerror", (error) => problems.push(String(error)));
  await page.goto(address);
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
});

after(async () => {
  await context?.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
});

describe("the site", () => {
  const files = readdirSync(site).filter((file) => file !== "sw.js").sort();
  let firstVisit;

  test("holds only the page, its manifest, its worker and its icons", () => {
    assert.deepEqual(readdirSync(site).sort(),
      ["icon-192.png", "icon-512.png", "icon-maskable-512.png", "index.html", "manifest.webmanifest", "sw.js"]);
  });

  test("is installable, with a manifest that parses cleanly", async () => {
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

  test("keeps exactly its own files after one visit", async () => {
    const page = firstVisit;
    await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      if (registration.active.state !== "activated") {
        await new Promise((resolve) => registration.active.addEventListener("statechange", resolve));
      }
    });
    const held = await cached(page);
    assert.equal(Object.keys(held).length, 1);
    assert.deepEqual(Object.values(held)[0], files);
    const kept = await page.evaluate(async () => ({
      local: localStorage.length, session: sessionStorage.length, cookies: document.cookie,
      databases: (await indexedDB.databases()).length,
    }));
    assert.deepEqual(kept, { local: 0, session: 0, cookies: "", databases: 0 });
  });

  test("plays offline", async () => {
    await context.setOffline(true);
    const page = await visit(context);
    await page.click("#SolveitBtn");
    assert.equal(await page.inputValue("#Memo3"), solved);
    await page.close();
    await context.setOffline(false);
  });

  test("takes a new release on the next visit online, and drops the old one", async () => {
    const before = Object.keys(await cached(firstVisit));
    await firstVisit.close();
    // A second build with changed content, sealed by the build's own script.
    const release = mkdtempSync(join(tmpdir(), "quillory-release-"));
    cpSync(site, release, { recursive: true });
    const page = readFileSync(join(release, "index.html"), "utf8");
    writeFileSync(join(release, "index.html"), page.replace("</body>", "<!-- the next release -->\n</body>"));
    execFileSync(process.env.CMAKE_COMMAND, [`-DSITE=${release}`, `-DWORKER=${process.env.QUILLORY_SOURCE_DIR}/web/sw.js`,
                                             "-P", `${process.env.QUILLORY_SOURCE_DIR}/web/seal_site.cmake`]);
    served = release;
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
    } finally {
      served = site;
      rmSync(release, { recursive: true });
    }
  });

  test("logs no error", () => {
    assert.deepEqual(problems, []);
  });
});
