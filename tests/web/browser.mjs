// SPDX-License-Identifier: MIT
// The browser that the page's tests and benchmark drive, Debian's own: QUILLORY_BROWSER names it, "chromium"
// (the default, at CHROMIUM or /usr/bin/chromium) or "firefox" (Firefox ESR at FIREFOX or
// /usr/bin/firefox-esr). playwright-core drives Chromium through its DevTools protocol and Firefox through
// WebDriver BiDi, the protocol that a stock Firefox speaks; nothing is downloaded for either.
import playwright from "playwright-core";

const browsers = {
  chromium: { type: playwright.chromium, executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium" },
  firefox: { type: playwright._bidiFirefox, executablePath: process.env.FIREFOX ?? "/usr/bin/firefox-esr" },
};

export const browserName = process.env.QUILLORY_BROWSER ?? "chromium";
if (!Object.hasOwn(browsers, browserName)) {
  throw new Error(`QUILLORY_BROWSER is "${browserName}", where "${Object.keys(browsers).join('" or "')}" was expected`);
}
const { type, executablePath } = browsers[browserName];

// Chromium is driven through its DevTools protocol, which reaches what playwright-core's WebDriver BiDi driver
// does not: the accessibility tree, an input method's composition, CPU throttling, installability, and
// emulated media, time zones and networks.
export const isChromium = browserName === "chromium";

export const launchBrowser = (options = {}) => type.launch({ executablePath, ...options });
export const launchPersistentContext = (profile, options = {}) => type.launchPersistentContext(profile, { executablePath, ...options });

// Why the browser cannot test a page whose content security policy forbids eval, as the page's does, or ""
// where it can: Firefox ESR 140 (Debian 12's own, before its security updates) holds the driver's scripts to
// the page's policy, so that nothing of the page can be read; Firefox ESR 153 does not.
export async function cannotTestThePage() {
  if (isChromium) return "";
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    await page.goto(`data:text/html,<meta http-equiv="Content-Security-Policy" content="script-src 'none'">`);
    await page.evaluate(() => document.title);
    return "";
  } catch (error) {
    if (!String(error).includes("EvalError")) throw error;
    return `Firefox ${browser.version()} holds the driver's scripts to the page's content security policy`;
  } finally {
    await browser.close();
  }
}

// node:test's option that skips a test in the other browsers, with the reason.
export const chromiumOnly = (reason) => (isChromium ? {} : { skip: `Chromium only: ${reason}` });
