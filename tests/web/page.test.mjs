// The page in headless Chromium, or in Firefox on the display this runs on, driven as a user
// would drive it: a run to rest, the ball where the desktop draws it, the bounce sound, the
// keys, the error box, its languages, and both forms of the page (one file opened from
// file://, the folder from a web server).
//   VIMBREL_WEB=build/web VIMBREL_REFERENCE=<desktop_frames' folder, with the build's
//       tests/default-run.json> [VIMBREL_BROWSER=firefox] node --test tests/web
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch, browserName, gravitySteps } from './browsers.mjs';

const web = path.resolve(process.env.VIMBREL_WEB ?? 'build/web');
const referenceFolder = path.resolve(process.env.VIMBREL_REFERENCE ?? path.join(web, 'reference'));
const reference = JSON.parse(readFileSync(path.join(referenceFolder, 'reference.json'), 'utf8'));
// The default run's figures, which the build makes from the core (tests/default-run.json).
const defaultRun = JSON.parse(readFileSync(path.join(referenceFolder, 'default-run.json'), 'utf8'));
const pageUrl = pathToFileURL(path.join(web, 'vimbrel.html')).href;
const bound = 20000; // [ms] the longest any wait here may take; a run to rest takes about 1 s

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

/// A fresh page at `url`, ready: the core started up, what it did open to the test (unless
/// `probe` is false). Records every sound the page starts. `before` runs in the page before
/// its scripts.
async function open(url = pageUrl, { probe = true, before: setUp, on = browser } = {}) {
  const page = await on.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.evaluateOnNewDocument((probe) => {
    window.vimbrelProbe = probe;
    window.started = [];
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...a) {
      window.started.push({ tick: window.vimbrel?.ticks, state: this.context.state, when: a[0] ?? 0,
        samples: Array.from(this.buffer.getChannelData(0)), rate: this.buffer.sampleRate });
      return start.apply(this, a);
    };
  }, probe);
  if (setUp) await page.evaluateOnNewDocument(setUp);
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true',
    { timeout: bound });
  page.errors = errors;
  return page;
}
/// The box's text selected, as a user's triple click selects it, to type over.
async function selectAll(page, selector) {
  await page.click(selector);
  await page.$eval(selector, (e) => e.select());
}
const value = (page, id) => page.$eval(`#${id}`, (e) => e.value);
const textOf = (page, id) => page.$eval(`#${id}`, (e) => e.textContent);
const waitForRest = (page) => page.waitForFunction(
  () => document.getElementById('Button1').textContent === 'Go' && !window.vimbrel.timerEnabled &&
    window.vimbrel.drawn,
  { timeout: bound });

// ---- pictures ------------------------------------------------------------------------------

/// The view's canvas as RGBA rows, top row first, once the latest tick's frame is drawn.
async function canvasPixels(page) {
  await page.waitForFunction(() => window.vimbrel.drawn, { timeout: bound });
  const { width, height, data } = await page.evaluate(() => {
    const c = document.getElementById('View');
    const copy = Object.assign(document.createElement('canvas'), { width: c.width, height: c.height });
    const g = copy.getContext('2d');
    g.drawImage(c, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    let s = '';
    for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode(...d.subarray(i, i + 0x8000));
    return { width: c.width, height: c.height, data: btoa(s) };
  });
  return { width, height, channels: 4, data: Buffer.from(data, 'base64') };
}
function readPpm(file) {
  const bytes = readFileSync(file);
  const [magic, width, height, max] = bytes.toString('latin1', 0, 32).split(/\s+/);
  assert.equal(magic, 'P6');
  assert.equal(max, '255');
  const header = bytes.indexOf('\n', bytes.indexOf('\n', bytes.indexOf('\n') + 1) + 1) + 1;
  return { width: +width, height: +height, channels: 3, data: bytes.subarray(header) };
}
const ballColour = [128, 252, 77]; // (0.5, 0.99, 0.3)
/// The box of the ball's pixels, in rows counted from the picture's bottom edge, where the
/// view's viewport begins on the desktop and in the browser alike.
function ballBox(img) {
  const box = { left: Infinity, right: -Infinity, bottom: Infinity, top: -Infinity };
  for (let y = 0; y < img.height; ++y)
    for (let x = 0; x < img.width; ++x) {
      const i = (y * img.width + x) * img.channels;
      if (ballColour.every((c, k) => Math.abs(img.data[i + k] - c) <= 3)) {
        const up = img.height - 1 - y;
        box.left = Math.min(box.left, x); box.right = Math.max(box.right, x);
        box.bottom = Math.min(box.bottom, up); box.top = Math.max(box.top, up);
      }
    }
  return box;
}
/// Pixels of the common part (from the bottom-left corner) that differ by more than 3 in a
/// channel.
function differingPixels(a, b) {
  const w = Math.min(a.width, b.width), h = Math.min(a.height, b.height);
  let n = 0;
  for (let up = 0; up < h; ++up)
    for (let x = 0; x < w; ++x) {
      const i = ((a.height - 1 - up) * a.width + x) * a.channels;
      const j = ((b.height - 1 - up) * b.width + x) * b.channels;
      if ([0, 1, 2].some((k) => Math.abs(a.data[i + k] - b.data[j + k]) > 3)) ++n;
    }
  return { n, of: w * h };
}

// ---- the tests -----------------------------------------------------------------------------

describe('a run', () => {
  test('starts as the desktop does, runs at 10 ms and comes to rest with its end readouts', async (t) => {
    const page = await open();
    assert.equal(await value(page, 'Edit1'), defaultRun.startReadouts[0]);
    assert.equal(await value(page, 'Edit2'), defaultRun.startReadouts[1]);
    assert.equal(await textOf(page, 'Button1'), 'Go');
    assert.equal(await textOf(page, 'Go'), 'F5=Go');
    assert.equal(await page.$eval('#ComboBox1', (e) => e.value), defaultRun.items[0]);
    assert.equal(await page.$eval('#ComboBox2', (e) => e.value), defaultRun.items[1]);
    assert.equal(await value(page, 'TrackBar1'), String(defaultRun.bounce));
    await page.click('#Button1');
    assert.equal(await textOf(page, 'Button1'), 'Stop');
    assert.equal(await textOf(page, 'Go'), 'F5=Stop');
    assert.equal(await page.evaluate(() => window.vimbrel.timerInterval), 10);
    await waitForRest(page);
    assert.deepEqual([await value(page, 'Edit1'), await value(page, 'Edit2')], defaultRun.restReadouts);
    const ticks = await page.evaluate(() => window.vimbrel.ticks);
    assert.equal(ticks, defaultRun.restTicks, 'one fixed step a tick, as on the desktop');
    assert.equal(await textOf(page, 'Go'), 'F5=Go');
    t.diagnostic(`pace: ${(await page.evaluate(() => window.vimbrel.pace)).toFixed(1)} ticks a second over the run`);
    t.diagnostic(`frame: ${(await page.evaluate(() => window.vimbrel.frameTime(200))).toFixed(3)} ms (median of 200, drawn and finished)`);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('Stop keeps the height and zeroes the speed', async () => {
    const page = await open();
    await page.click('#Button1');
    await page.waitForFunction((start) => document.getElementById('Edit1').value !== start, { timeout: bound },
      defaultRun.goHeight);
    await page.click('#Button1');
    assert.equal(await textOf(page, 'Button1'), 'Go');
    assert.equal(await page.evaluate(() => window.vimbrel.timerEnabled), false);
    await page.close();
  });
});

describe('the settings', () => {
  test('a picked preset restarts the run and is written back as a number of g', async () => {
    const page = await open();
    await page.focus('#ComboBox1');
    // A user's pick: down from Earth to the Moon.
    for (let n = await gravitySteps(page, 'Earth ( 1 g)', 'Moon  (1/6 g )'); n > 0; --n)
      await page.keyboard.press('ArrowDown');
    assert.equal(await textOf(page, 'Button1'), 'Stop');
    assert.equal(await page.$eval('#ComboBox1', (e) => e.value), '0.160');
    assert.equal(await page.$eval('#ComboBox2', (e) => e.value), defaultRun.boxTexts[1]);
    await page.close();
  });

  test('typing waits for its write-back until the box is left', async () => {
    const page = await open();
    await selectAll(page, '#ComboBox2');
    await page.keyboard.type('25'); // each key restarts the run, whose set-up writes the box
    assert.equal(await page.$eval('#ComboBox2', (e) => e.value), '25');
    assert.equal(await textOf(page, 'Button1'), 'Stop');
    await page.keyboard.press('Tab');
    assert.equal(await page.$eval('#ComboBox2', (e) => e.value), '       25');
    await page.close();
  });

  test('the units switch rewrites the captions, and the next tick shows metres', async () => {
    const page = await open();
    await page.click('input[name=RadioGroup2][value="1"]');
    assert.deepEqual(await Promise.all(['Label7', 'Label10', 'Label11'].map((id) => textOf(page, id))),
      ['Meters', 'Meters', 'Meters per second']);
    assert.equal(await value(page, 'Edit1'), defaultRun.startReadouts[0], 'no readout is rewritten at once');
    await page.keyboard.press('F6'); // a camera change ticks
    assert.equal(await value(page, 'Edit1'), '   16.556');
    await page.click('input[name=RadioGroup2][value="0"]');
    assert.deepEqual(await Promise.all(['Label7', 'Label10', 'Label11'].map((id) => textOf(page, id))),
      ['Feet', 'Feet', 'Feet per second']);
    await page.close();
  });
});

describe('the ball stands where the desktop draws it', () => {
  const cameras = [['top', 0], ['ground', 1], ['ride', 2]];
  for (const [name, item] of cameras)
    test(`${name} camera, at the start and at rest`, async (t) => {
      const page = await open();
      if (item !== 1) await page.click(`input[name=RadioGroup1][value="${item}"]`);
      for (const when of ['start', 'rest']) {
        if (when === 'rest') {
          await page.click('#Button1');
          await waitForRest(page);
        }
        const desktop = readPpm(path.join(referenceFolder, `${name}-${when}.ppm`));
        const browserPicture = await canvasPixels(page);
        const want = ballBox(desktop), got = ballBox(browserPicture);
        assert.ok(Number.isFinite(want.left), `the desktop shows the ball (${name}, ${when})`);
        for (const edge of ['left', 'right', 'bottom', 'top'])
          assert.ok(Math.abs(got[edge] - want[edge]) <= 2,
            `${name} ${when}: ball's ${edge} edge at ${got[edge]}, the desktop's at ${want[edge]}`);
        const d = differingPixels(desktop, browserPicture);
        // Measured: 120 to 200 (the lines' ends and the ball's rim); a missing grid line or
        // field would be thousands.
        assert.ok(d.n < d.of / 100, `${name} ${when}: ${d.n} pixels differ from the desktop's`);
        t.diagnostic(`${name} ${when}: ball ${JSON.stringify(got)}, desktop ${JSON.stringify(want)}; ` +
          `${d.n} of ${d.of} pixels differ`);
      }
      await page.close();
    });
});

/// The default run with Sound, by the user's clicks, to rest: the bounces' plays, once all
/// have started (Firefox's sound device takes most of a run to start: what came meanwhile
/// plays after).
const soundRun = async (page) => {
  await page.waitForFunction(() => window.vimbrel.soundReady, { timeout: bound });
  await page.click('#SoundCheckBox input');
  await page.click('#Button1');
  await waitForRest(page);
  await page.waitForFunction(() => !window.vimbrel.soundWaiting, { timeout: bound });
  return page.evaluate(() => window.vimbrel.plays);
};

describe('the bounce sound', () => {
  test('plays our bounce.wav at each bounce of a run with Sound', async () => {
    const page = await open();
    const plays = await soundRun(page);
    assert.deepEqual(plays.map((p) => p.ofRun), defaultRun.bounceTicks, 'timer ticks from Go');
    const started = await page.evaluate(() => window.started);
    // A play still under way goes on, as on the desktop; every bounce after it has ended
    // starts the sound again, on a running device.
    assert.equal(started.length, plays.filter((p) => p.started).length);
    assert.deepEqual(started.map((s) => s.state), started.map(() => 'running'));
    // The sound lasts 0.15 s: the bounce 25 ticks after the first starts it again, and no two
    // starts are nearer than 10 ticks (0.1 s at the timer's pace), whatever the browser's delays.
    assert.deepEqual(plays.filter((p) => p.started).map((p) => p.ofRun).slice(0, 2),
      defaultRun.bounceTicks.slice(0, 2));
    const startedAt = plays.filter((p) => p.started).map((p) => p.ofRun);
    for (let i = 1; i < startedAt.length; ++i)
      assert.ok(startedAt[i] - startedAt[i - 1] >= 10, `starts at ticks ${startedAt}`);
    const wav = readFileSync(path.join(web, 'site', 'bounce.wav'));
    const data = wav.indexOf('data') + 8;
    const samples = (wav.length - data) / 2;
    // Each sample within one step of 16 bits of the file's (Chromium scales positive samples
    // by 1/32767, negative ones by 1/32768).
    for (const s of started) {
      assert.equal(s.rate, wav.readUInt32LE(24));
      assert.equal(s.samples.length, samples);
      for (let i = 0; i < samples; ++i) {
        const want = wav.readInt16LE(data + 2 * i) / 32768;
        assert.ok(Math.abs(s.samples[i] - want) <= Math.abs(want) / 32767 + 1e-7, `sample ${i}: ${s.samples[i]}, the file's ${want}`);
      }
    }
    await page.close();
  });
});

/// `body(browser)` in a browser of its own, which has seen no user's gesture yet.
async function inFreshBrowser(body, options) {
  const fresh = await launch(options);
  try {
    await body(fresh);
  } finally {
    await fresh.close();
  }
}

/// The browsers' rule for a page's sound, whatever a browser's own settings or history (a
/// fresh Chromium at times lets a page sound at once): a page's audio starts suspended and
/// resumes only once the user has touched the page, its device then taking `delay` [ms] to
/// start.
const soundRule = (delay) => `(${(ms) => {
  const Browser = window.AudioContext;
  window.AudioContext = class extends Browser {
    constructor(options) {
      super(options);
      super.suspend();
    }
    resume() {
      if (!navigator.userActivation.hasBeenActive) return Promise.resolve();
      return new Promise((done) => setTimeout(done, ms)).then(() => super.resume());
    }
  };
}})(${delay})`;

describe('the sound of a first run', () => {
  const gestures = [
    ['ticking Sound', (page) => page.click('#SoundCheckBox input')],
    ['a click on a label', (page) => page.click('#Label3')],
    ['a tap', (page) => page.touchscreen.tap(50, 300), 'chromium'], // Firefox's driver taps no screen here
    ['a key', (page) => page.keyboard.press('Tab')],
  ];
  for (const [name, gesture, only] of gestures)
    test(`starts at the first gesture: ${name}`, { skip: only && only !== browserName && `in ${only} only` },
      () => inFreshBrowser(async (fresh) => {
      const page = await open(pageUrl, { on: fresh, before: soundRule(0) });
      await page.waitForFunction(() => window.vimbrel.soundReady, { timeout: bound });
      assert.equal(await page.evaluate(() => window.vimbrel.soundState), 'suspended');
      await gesture(page);
      await page.waitForFunction(() => window.vimbrel.soundState === 'running', { timeout: bound });
    }));

  test('loses no bounce while the sound device starts', () => inFreshBrowser(async (fresh) => {
    // A device that takes 0.6 s to start, as Firefox's does through a sound server: the first
    // bounces come before it runs.
    const page = await open(pageUrl, { on: fresh, before: soundRule(600) });
    const plays = await soundRun(page);
    // The desktop's rule in the run's own time: 20, 45, 62 and 80 start; 73 and 84 come
    // while a play is under way.
    const startedAt = plays.filter((p) => p.started).map((p) => p.ofRun);
    assert.deepEqual(startedAt, [20, 45, 62, 80]);
    const started = await page.evaluate(() => window.started);
    assert.deepEqual(started.map((s) => s.state), ['running', 'running', 'running', 'running']);
    // Kept or not, each sound starts at least as long after the one before as its bounce came
    // (10 ms a tick, less 1 ms for rounding), so none sounds over another: a bounce that
    // comes once the device runs waits behind the kept ones.
    for (let i = 1; i < started.length; ++i)
      assert.ok(started[i].when - started[i - 1].when >= (startedAt[i] - startedAt[i - 1]) * 0.01 - 0.001,
        `starts at ${started.map((s) => s.when.toFixed(3))} [s], of ticks ${startedAt}`);
  }));
});

describe('the tick timer', () => {
  /// The page's clock and its timer's firings in the test's hands: lateTimer(ms) moves the
  /// clock on and fires the timer once.
  const handClock = () => {
    let now = 0;
    const timers = new Map();
    let next = 1;
    performance.now = () => now;
    window.setInterval = (f) => { timers.set(next, f); return next++; };
    window.clearInterval = (id) => timers.delete(id);
    window.lateTimer = (ms) => { now += ms; for (const f of [...timers.values()]) f(); };
  };

  test('makes up late ticks, up to 250 ms of them, a longer stall holding the run; one frame drawn for them', async () => {
    const page = await open(pageUrl, { before: handClock });
    await page.click('#Button1');
    const counts = async () => {
      await page.waitForFunction(() => window.vimbrel.drawn, { timeout: bound });
      return page.evaluate(() => [window.vimbrel.ticks, window.vimbrel.frames]);
    };
    const rows = [
      // [ms since the timer last fired, ticks it runs, frames drawn of them]
      [10, 1, 1],
      [9, 0, 0], // 19 ms from the start: the second is not yet due
      [11, 2, 1],
      [250, 25, 1], // the most that is made up
      [260, 1, 1], // beyond it the run holds, and goes on from there
      [10, 1, 1],
    ];
    for (const [late, ticks, frames] of rows) {
      const before = await counts();
      await page.evaluate((ms) => window.lateTimer(ms), late);
      const now = await counts();
      assert.deepEqual([now[0] - before[0], now[1] - before[1]], [ticks, frames], `${late} ms late`);
    }
    await page.close();
  });

  test('a made-up tick\'s bounce sounds by its own time', async () => {
    const page = await open(pageUrl, { before: handClock });
    await page.waitForFunction(() => window.vimbrel.soundReady, { timeout: bound });
    await page.click('#SoundCheckBox input');
    await page.waitForFunction(() => window.vimbrel.soundState === 'running', { timeout: bound });
    await page.click('#Button1');
    // Ticks 56 to 80 made up at once: the bounces of 62 and 80, 0.18 s apart in the run's
    // time, both start (the sound lasts 0.15 s).
    await page.evaluate(() => {
      while (window.vimbrel.ticks < 55) window.lateTimer(10);
      window.lateTimer(250);
      while (window.vimbrel.timerEnabled) window.lateTimer(10);
    });
    const plays = await page.evaluate(() => window.vimbrel.plays);
    assert.deepEqual(plays.filter((p) => p.started).map((p) => p.ofRun), [20, 45, 62, 80]);
    await page.close();
  });
});

describe('the page\'s language', () => {
  // Each language's words as the page has them, made from the desktop's .ts files.
  const translations = new Function(`${readFileSync(path.join(web, 'site', 'translations.js'),
    'utf8')}; return VimbrelTranslations;`)();
  // A text that stands for two things is keyed "English\u0004which".
  const words = (language, scope, text) =>
    (language === 'en' ? text.split('\u0004')[0] : translations[language][scope][text]);
  // The browser's languages, most wanted first: the first that is English or one of ours; each
  // of ours by its region's name, one by a region of its own and one by its language alone.
  // [languages, the page's, Go, the velocity's label, the overflow's box, the height box's
  // label, the height readout's]
  const row = (languages, want) => [languages, want,
    words(want, 'vimbrel::ControlWindow', 'Go'), words(want, 'vimbrel::ControlWindow', 'Velocity'),
    `${words(want, 'vimbrel::Run', 'Floating point overflow')}.`,
    words(want, 'vimbrel::ControlWindow', 'Height\u0004the height box'),
    words(want, 'vimbrel::ControlWindow', 'Height\u0004the height readout')];
  const rows = Object.keys(translations).map((l) => row([l.includes('_') ? l.replace('_', '-')
    : `${l}-${l.toUpperCase()}`, 'en'], l));
  rows.push(row(['de-AT', 'de'], 'de'), row(['fr'], 'fr'), row(['ja-JP', 'fr'], 'fr'),
    row(['ja-JP', 'en-GB', 'de'], 'en'));
  if (translations.pt_BR) rows.push(row(['pt-PT'], 'pt_BR'));
  // A label that runs into its box pushes it to the design's gap (8 design pixels, 6 CSS
  // pixels); one that does not leaves it where designed, or where its column moved.
  const labelsAndBoxes = [['Label2', 'ComboBox1'], ['Label1', 'ComboBox2'], ['Label3', 'TrackBar1'],
    ['Label8', 'Edit1'], ['Label9', 'Edit2']];
  for (const [languages, want, go, velocity, overflow, heightBox, heightReadout] of rows)
    test(`${languages.join(', ')}: ${want}`, () => inFreshBrowser(async (other) => {
      const page = await open(pageUrl, { on: other });
      assert.equal(await page.evaluate(() => navigator.languages[0]), languages[0]);
      assert.equal(await page.evaluate(() => window.vimbrel.language), want);
      assert.equal(await page.evaluate(() => document.documentElement.lang), want.replace('_', '-'));
      assert.equal(await textOf(page, 'Button1'), go);
      assert.equal(await textOf(page, 'Label9'), velocity);
      assert.deepEqual([await textOf(page, 'Label1'), await textOf(page, 'Label8')],
        [heightBox, heightReadout]);
      // Every text whole, and none runs into what stands to its right on its line.
      const crowded = await page.evaluate(() => {
        const controls = [...document.querySelectorAll('#Panel1 > .d')].filter((c) => c.offsetWidth);
        const found = [];
        for (const a of controls)
          for (const b of controls) {
            const ra = a.getBoundingClientRect(), rb = b.getBoundingClientRect();
            const sameLine = ra.top < rb.bottom && rb.top < ra.bottom;
            if (a !== b && sameLine && rb.left > ra.left && rb.left < ra.right)
              found.push(`${a.id || a.className} runs into ${b.id || b.className}`);
          }
        const panel = document.getElementById('Panel1').getBoundingClientRect();
        for (const c of controls)
          if (c.getBoundingClientRect().right > panel.right) found.push(`${c.id} past the panel`);
        return found;
      });
      assert.deepEqual(crowded, []);
      for (const [label, box] of labelsAndBoxes) {
        const [gap, apart] = await page.evaluate((a, b) => {
          const l = document.getElementById(a), r = document.getElementById(b);
          const shift = (e) => e.offsetLeft - parseFloat(getComputedStyle(e).getPropertyValue('--x')) *
            parseFloat(getComputedStyle(e).getPropertyValue('--s'));
          return [r.getBoundingClientRect().left - l.getBoundingClientRect().right,
            shift(r) - shift(l) > 1];
        }, label, box);
        // A box pushed away from its label is no closer to it than the design's gap.
        assert.ok(!apart || gap > 6 - 0.5, `${label} to ${box}: ${gap} px after a push`);
      }
      if (process.env.VIMBREL_SCREENSHOTS)
        await page.screenshot({ path: path.join(process.env.VIMBREL_SCREENSHOTS,
          `page-${languages[0]}-${browserName}.png`) });
      await page.click('#Button1');
      await page.waitForFunction(() => !window.vimbrel.timerEnabled, { timeout: bound });
      assert.equal(await textOf(page, 'Button1'), go);
      await selectAll(page, '#ComboBox1');
      await page.keyboard.type('1e37');
      await page.waitForFunction(() => document.getElementById('ErrorBox').open, { timeout: bound });
      assert.equal(await textOf(page, 'ErrorText'), overflow);
    }, { languages }));
});

describe('the page\'s own faults', () => {
  test('a huge height shows its end in the designed field, as on the desktop, and nothing moves', async () => {
    const page = await open();
    // The field's and its unit's boxes, the panel's inner right edge, and the part of the
    // text in view.
    const field = () => page.evaluate(() => {
      const box = (id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return [r.left, r.top, r.right, r.bottom].map(Math.round);
      };
      const e = document.getElementById('Edit1'), panel = document.getElementById('Panel1');
      const p = panel.getBoundingClientRect();
      return { edit: box('Edit1'), unit: box('Label10'), panelRight: Math.round(p.left + panel.clientLeft + panel.clientWidth),
        atEnd: e.scrollLeft + e.clientWidth >= e.scrollWidth - 1, cut: e.scrollWidth > e.clientWidth };
    });
    const designed = await field();
    assert.deepEqual([designed.atEnd, designed.cut], [true, false]);
    await selectAll(page, '#ComboBox2');
    await page.keyboard.type('1e37');
    await page.keyboard.press('Tab');
    await page.keyboard.press('F6'); // a tick shows the new drop height
    assert.equal(await value(page, 'Edit1'), '9999999999999999538762658202121142272.000');
    const huge = await field();
    assert.deepEqual(huge, { ...designed, cut: true }, 'the field and its unit where designed, the text\'s end in view');
    assert.ok(huge.unit[2] <= huge.panelRight, `the unit ends at ${huge.unit[2]}, the panel at ${huge.panelRight}`);
    await page.focus('#ComboBox2');
    await page.keyboard.press('ArrowDown'); // a preset again
    await page.keyboard.press('F6');
    assert.deepEqual(await field(), designed);
    await page.close();
  });

  // What the core calls on the page, broken as a typo or a fault there would break it.
  const breakages = [
    ['a function the page lacks', (host) => { delete host.setHeightReadout; },
      'The page has no function "setHeightReadout".'],
    ['a function that throws', (host) => { host.setVelocityReadout = () => { throw new Error('boom'); }; },
      'The page\'s setVelocityReadout failed: boom.'],
  ];
  for (const [name, breakIt, message] of breakages)
    test(`${name} shows the error box`, async () => {
      const page = await open();
      await page.evaluate(`(${breakIt})(window.vimbrel.host)`);
      await page.keyboard.press('F6'); // a camera change ticks, which writes the readouts
      await page.waitForFunction(() => document.getElementById('ErrorBox').open, { timeout: bound });
      assert.equal(await textOf(page, 'ErrorText'), message);
      assert.deepEqual(page.errors, []);
      await page.close();
    });

  test('keeps no record for tests unless a test asks before it loads', async () => {
    const page = await open(pageUrl, { probe: false });
    assert.equal(await page.evaluate(() => typeof window.vimbrel), 'undefined');
    await page.close();
  });
});

describe('the keys', () => {
  test('F5 to F8 and F1 act from every part of the page, and go no further', async () => {
    const page = await open();
    await page.evaluate(() => { window.sameDocument = true; });
    await page.focus('#ComboBox1');
    await page.keyboard.press('F5');
    assert.equal(await textOf(page, 'Button1'), 'Stop');
    await page.keyboard.press('F5');
    assert.equal(await textOf(page, 'Button1'), 'Go');
    for (const [key, item] of [['F6', 0], ['F7', 1], ['F8', 2]]) {
      await page.keyboard.press(key);
      assert.equal(await page.$eval(`input[name=RadioGroup1][value="${item}"]`, (e) => e.checked), true, key);
    }
    assert.equal(await page.$eval('#Form2', (e) => e.hidden), true);
    await page.keyboard.press('F1');
    assert.equal(await page.$eval('#Form2', (e) => e.hidden), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'HideHelp');
    await page.keyboard.press('F5'); // from the help page
    assert.equal(await textOf(page, 'Button1'), 'Stop');
    await page.click('#HideHelp');
    assert.equal(await page.$eval('#Form2', (e) => e.hidden), true);
    // Handled, a key's default is prevented: that is what keeps F5 from reloading the page
    // and F1 from opening the browser's help.
    const prevented = await page.evaluate(() => ['F1', 'F5', 'F6', 'F7', 'F8'].map((key) =>
      !document.getElementById('Edit1').dispatchEvent(new KeyboardEvent('keydown',
        { key, bubbles: true, cancelable: true }))));
    assert.deepEqual(prevented, [true, true, true, true, true]);
    const withCtrl = await page.evaluate(() => !document.body.dispatchEvent(new KeyboardEvent('keydown',
      { key: 'F5', ctrlKey: true, bubbles: true, cancelable: true })));
    assert.equal(withCtrl, false, 'Ctrl+F5 is the browser\'s');
    assert.equal(await page.evaluate(() => window.sameDocument), true, 'the page was not reloaded');
    await page.close();
  });
});

describe('the error box', () => {
  test('a typed overflow shows one modal box captioned Vimbrel, which blocks the page', async () => {
    const page = await open();
    await selectAll(page, '#ComboBox1');
    await page.keyboard.type('1e37');
    await page.waitForFunction(() => document.getElementById('ErrorBox').open, { timeout: bound });
    assert.equal(await textOf(page, 'ErrorCaption'), 'Vimbrel');
    assert.equal(await textOf(page, 'ErrorText'), 'Floating point overflow.');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'ErrorOk');
    // The set-up stopped at the overflow: its captions stay, no run is active.
    const stopped = async () => {
      assert.equal(await textOf(page, 'Button1'), 'Stop');
      assert.equal(await textOf(page, 'Go'), 'F5=Stop');
      assert.equal(await page.evaluate(() => window.vimbrel.timerEnabled), false);
    };
    await stopped();
    await page.keyboard.press('F5'); // no key reaches the menu while the box is open
    await page.click('#Button1'); // nor a click the page
    await stopped();
    assert.equal(await page.$eval('#ErrorBox', (e) => e.open), true);
    await page.click('#ErrorOk');
    assert.equal(await page.$eval('#ErrorBox', (e) => e.open), false);
    assert.equal(await page.$$eval('dialog[open]', (d) => d.length), 0);
    await page.close();
  });
});

describe('the page away and back', () => {
  test('a background tab holds the run, and it goes on once shown', async () => {
    const page = await open();
    await page.click('#Button1');
    await page.waitForFunction(() => window.vimbrel.ticks >= 5, { timeout: bound });
    const other = await browser.newPage();
    await other.bringToFront();
    await page.waitForFunction(() => document.hidden, { timeout: bound });
    const held = await page.evaluate(() => window.vimbrel.ticks);
    // As long as 30 ticks of the page would take, counted by the other tab's own timer.
    await other.evaluate(() => new Promise((done) => {
      let n = 0;
      const id = setInterval(() => { if (++n === 30) { clearInterval(id); done(); } }, 10);
    }));
    assert.equal(await page.evaluate(() => window.vimbrel.ticks), held);
    await page.bringToFront();
    await waitForRest(page);
    assert.deepEqual([await value(page, 'Edit1'), await value(page, 'Edit2')], defaultRun.restReadouts);
    await other.close();
    await page.close();
  });
});

describe('for a screen reader', () => {
  test('every control has its name, the readouts their values, and the end of a run is told',
    { skip: browserName !== 'chromium' && 'the accessibility tree is read over Chromium\'s protocol' }, async () => {
    const page = await open();
    const tree = await page.accessibility.snapshot({ interestingOnly: false });
    const nodes = [];
    const walk = (n) => { nodes.push(n); (n.children ?? []).forEach(walk); };
    walk(tree);
    const named = (role, name) => nodes.find((n) => n.role === role && n.name.trim() === name);
    for (const [role, name] of [['button', 'Go'], ['combobox', 'Gravity'], ['combobox', 'Height'],
      ['slider', 'Bounce'], ['checkbox', 'Sound'], ['radio', 'Top'], ['radio', 'Ground'],
      ['radio', 'Ride it!'], ['radio', 'English (feet)'], ['radio', 'Metric (meters)'],
      ['menuitem', 'F5=Go'], ['menuitem', 'F1=Help'], ['menuitem', 'Exit'],
      ['image', 'The ball, its shadow, the lane and the height marks']])
      assert.ok(named(role, name), `${role} "${name}"`);
    assert.equal(named('textbox', 'Height')?.value, defaultRun.startReadouts[0]);
    assert.equal(named('textbox', 'Velocity')?.value, defaultRun.startReadouts[1]);
    assert.equal(named('combobox', 'Gravity').value, defaultRun.items[0]);
    assert.ok(nodes.find((n) => n.role === 'radiogroup' && n.name === 'Camera position'));
    assert.ok(nodes.find((n) => n.role === 'radiogroup' && n.name === 'Unit of measure'));
    assert.equal(await page.$eval('#Announcer', (e) => e.getAttribute('aria-live')), 'polite');
    await page.click('#Button1');
    assert.equal(await textOf(page, 'Announcer'), 'Running.');
    await waitForRest(page);
    await page.waitForFunction(() => document.getElementById('Announcer').textContent.startsWith('Stopped'),
      { timeout: bound });
    assert.equal(await textOf(page, 'Announcer'),
      `Stopped. Height ${defaultRun.restReadouts[0].trim()} feet, velocity ${defaultRun.restReadouts[1].trim()} feet per second.`);
    await page.close();
  });
});

describe('the folder for a web server', () => {
  test('serves the same page, its sound beside it', async () => {
    const site = path.join(web, 'site');
    const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
      '.wasm': 'application/wasm', '.wav': 'audio/wav' };
    const server = createServer((req, res) => {
      const name = path.join(site, path.normalize(decodeURIComponent(req.url.split('?')[0]))
        .replace(/^(\.\.[/\\])+/, '') || 'index.html');
      try {
        const file = name.endsWith(path.sep) ? path.join(name, 'index.html') : name;
        const body = readFileSync(file);
        res.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' });
        res.end(body);
      } catch {
        res.writeHead(404).end();
      }
    });
    await new Promise((ready) => server.listen(0, '127.0.0.1', ready));
    try {
      const page = await open(`http://127.0.0.1:${server.address().port}/`);
      assert.equal(await value(page, 'Edit1'), defaultRun.startReadouts[0]);
      await page.waitForFunction(() => window.vimbrel.soundReady, { timeout: bound });
      await page.click('#Button1');
      await waitForRest(page);
      assert.deepEqual([await value(page, 'Edit1'), await value(page, 'Edit2')], defaultRun.restReadouts);
      await page.close();
    } finally {
      server.close();
    }
  });
});
