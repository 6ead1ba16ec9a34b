// The browsers the page's tests and benchmark drive: Debian's Chromium, headless, or its
// Firefox ESR (VIMBREL_BROWSER=firefox), headed on the display this runs on, since headless
// Firefox has no WebGL here. puppeteer-core drives Chromium over its own protocol and Firefox
// over WebDriver BiDi; their input is a user's (trusted events), so a click is a gesture.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const browserName = process.env.VIMBREL_BROWSER ?? 'chromium';
const onPath = (...names) => execFileSync('sh', ['-c', names.map((n) => `command -v ${n}`).join(' || ')])
  .toString().trim();

/// The page's designed size [CSS px]: in a window of it the page is drawn one pixel to one.
export const designed = { width: 900, height: 660 };

/// A browser (`name`: chromium or firefox) of a profile of its own, removed at close, whose
/// languages are `languages`, most wanted first, as its user would set them; its pages'
/// windows are of the page's designed size.
export async function launch({ languages = ['en-US', 'en'], name = browserName } = {}) {
  const profile = mkdtempSync(path.join(os.tmpdir(), `vimbrel-${name}-`));
  const defaultViewport = designed;
  let browser;
  if (name === 'firefox') {
    browser = await puppeteer.launch({ product: 'firefox', protocol: 'webDriverBiDi',
      executablePath: onPath('firefox-esr', 'firefox'), headless: false, userDataDir: profile,
      defaultViewport, extraPrefsFirefox: { 'intl.accept_languages': languages.join(',') } });
  } else {
    // The flags keep it off this machine's closed network.
    const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--user-data-dir=${profile}`, '--enable-unsafe-swiftshader',
      `--lang=${languages[0]}`, `--accept-lang=${languages.join(',')}`];
    if (process.getuid?.() === 0) args.push('--no-sandbox'); // Chromium refuses root otherwise
    browser = await puppeteer.launch({ executablePath: onPath('chromium', 'chromium-browser'),
      args, headless: true, defaultViewport });
  }
  const close = browser.close.bind(browser);
  browser.close = async () => {
    try {
      await close();
    } finally {
      rmSync(profile, { recursive: true, force: true });
    }
  };
  return browser;
}

/// How many steps down the page's gravity list goes from the item `from` to the item `to`
/// (their English texts): tests pick a preset by its name, wherever the list puts it.
export async function gravitySteps(page, from, to) {
  const items = await page.$$eval('#ComboBox1List li', (all) => all.map((li) => li.textContent));
  const at = (item) => {
    const i = items.indexOf(item);
    if (i < 0) throw new Error(`the gravity list has no item "${item}"`);
    return i;
  };
  return at(to) - at(from);
}
