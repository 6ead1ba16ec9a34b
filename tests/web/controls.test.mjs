// The page's controls as every pupil meets them, in headless Chromium or in Firefox: the
// whole program on screen in any window, the view sharp after a zoom, the keyboard alone, the
// screen reader's tree, a tablet's taps, and a start that fails (the folder opened from
// file://).
//   VIMBREL_WEB=build/web [VIMBREL_BROWSER=firefox] node --test tests/web
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { KnownDevices } from 'puppeteer-core';
import { browserName, designed, gravitySteps, launch } from './browsers.mjs';

const web = path.resolve(process.env.VIMBREL_WEB ?? 'build/web');
const pageUrl = pathToFileURL(path.join(web, 'vimbrel.html')).href;
const bound = 20000; // [ms] the longest any wait here may take
const firefox = browserName === 'firefox';
// What Firefox's driver (WebDriver BiDi) does not do, and so a reason to skip there.
const noTouch = firefox && 'Firefox\'s driver emulates no touch screen';
const noTree = firefox && 'Firefox\'s driver reads no accessibility tree';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

/// A fresh page at `url` in `viewport` (or a device's profile), once its start has ended:
/// `ready` is 'true', or 'failed' for a start that failed.
async function open({ url = pageUrl, viewport = designed, device = null, ready = 'true',
  beforeLoad = null } = {}) {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  if (device) await page.emulate(device);
  else await page.setViewport(viewport);
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  await page.goto(url);
  await page.waitForFunction((want) => document.documentElement.dataset.ready === want,
    { timeout: bound }, ready);
  page.errors = errors;
  return page;
}
const rectOf = (page, selector) => page.$eval(selector, (e) => {
  const r = e.getBoundingClientRect();
  return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
});
const activeId = (page) => page.evaluate(() => document.activeElement.id);
const checked = (page, selector) => page.$eval(selector, (e) => e.checked);

// Every control a user acts on, by what it is called on the page.
const controls = ['#Go', '#Top1', '#Bottom1', '#Rise1', '#Help1', '#Exit1', '#Button1',
  'input[name=RadioGroup1][value="0"]', 'input[name=RadioGroup1][value="1"]',
  'input[name=RadioGroup1][value="2"]', '#ComboBox1', '#ComboBox2', '.combo .drop',
  '#TrackBar1', '#Label4', '#Label5', '#Edit1', '#Edit2', '#SoundCheckBox',
  'input[name=RadioGroup2][value="0"]', 'input[name=RadioGroup2][value="1"]'];

describe('the whole program fits the window', () => {
  // A 1280 x 720 laptop with the browser maximised, a 1366 x 768 one with a bookmarks bar, a
  // large screen, the least window it is made for, and the designed size itself.
  for (const [width, height] of [[1280, 600], [1366, 650], [1920, 1000], [1024, 560], [900, 660]])
    test(`${width} x ${height}: every control on screen, no scroll bar, the design kept`, async () => {
      const page = await open({ viewport: { width, height } });
      const extent = await page.evaluate(() => [document.documentElement.scrollWidth,
        document.documentElement.scrollHeight]);
      assert.deepEqual(extent, [width, height], 'no scroll bar');
      // One picture as large as the window holds: it reaches the window's edge in the
      // dimension that limits it (within the scale's rounding to 1/1000), and goes past neither.
      const scale = Math.min(width / designed.width, height / designed.height);
      const body = await rectOf(page, 'body');
      const limit = width / designed.width < height / designed.height ? 'width' : 'height';
      assert.ok(body.right <= width && body.bottom <= height, `page ${body.width} x ${body.height}`);
      assert.ok(body[limit] > (limit === 'width' ? width : height) - 1, `page ${body.width} x ${body.height}`);
      for (const selector of controls)
        for (const r of await page.$$eval(selector, (all) => all.map((e) => {
          const b = e.getBoundingClientRect();
          return [b.left, b.top, b.right, b.bottom];
        })))
          assert.ok(r[0] >= 0 && r[1] >= 0 && r[2] <= width && r[3] <= height, `${selector} at ${r}`);
      // An open list too, above its box where the window has no room below it.
      for (const id of ['ComboBox1', 'ComboBox2']) {
        await page.focus(`#${id}`);
        await page.keyboard.down('Alt');
        await page.keyboard.press('ArrowDown');
        await page.keyboard.up('Alt');
        const r = await rectOf(page, `#${id}List`);
        assert.ok(r.height > 0 && r.top >= 0 && r.bottom <= height, `${id}'s list from ${r.top} to ${r.bottom}`);
        assert.deepEqual(await page.evaluate(() => [scrollX, scrollY]), [0, 0], `${id}'s list scrolled the page`);
        await page.keyboard.press('Escape');
      }
      // The windows at their designed places and sizes (design pixels times 0.8), scaled.
      for (const [id, x, y, w] of [['FForm', 0, 0, 1000], ['Form1', 88, 562, 858]]) {
        const r = await rectOf(page, `#${id}`);
        for (const [got, want] of [[r.left, x], [r.top, y], [r.width, w]])
          assert.ok(Math.abs(got - want * 0.8 * scale) <= 1, `${id}: ${got}, designed ${want * 0.8 * scale}`);
      }
      assert.deepEqual(page.errors, []);
      await page.close();
    });
});

describe('the view stays sharp', () => {
  /// The canvas's own pixels and those it covers on the screen.
  const pixels = (page) => page.$eval('#View', (c) => {
    const r = c.getBoundingClientRect();
    return { canvas: [c.width, c.height],
      shown: [Math.round(r.width * devicePixelRatio), Math.round(r.height * devicePixelRatio)] };
  });
  /// Until the page has taken the new size and ratio: the canvas at `want`, covering as many
  /// of the screen's pixels. The canvas alone is no sign where its pixels stay the same (a
  /// zoom from 1x to 2x at half the CSS size): the layout may not have followed yet.
  const settled = (page, want, ratio) => page.waitForFunction((w, r) => {
    const c = document.getElementById('View'), box = c.getBoundingClientRect();
    return devicePixelRatio === r && c.width === w[0] && c.height === w[1] &&
      Math.abs(box.width * r - w[0]) <= 1 && Math.abs(box.height * r - w[1]) <= 1;
  }, { timeout: bound }, want, ratio).catch(() => {});
  /// The ball's green pixels on the canvas: drawn again after each new size.
  const ballPixels = (page) => page.$eval('#View', (c) => {
    const copy = Object.assign(document.createElement('canvas'), { width: c.width, height: c.height });
    const g = copy.getContext('2d');
    g.drawImage(c, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    let n = 0;
    for (let i = 0; i < d.length; i += 4) if (Math.abs(d[i] - 128) <= 3 && Math.abs(d[i + 1] - 252) <= 3) ++n;
    return n;
  });
  test('one pixel of the canvas to each of the screen\'s, after a zoom, on another screen, on a large one', async () => {
    const page = await open();
    assert.deepEqual(await pixels(page), { canvas: [800, 460], shown: [800, 460] });
    const atDesign = await ballPixels(page);
    assert.ok(atDesign > 0, 'the ball is drawn');
    // [window in CSS px, device pixel ratio, the canvas's pixels]
    for (const [width, height, ratio, want] of [
      [450, 330, 2, [800, 460]], // zoomed from 1x to 2x: the same window, half as many CSS px
      [1000, 700, 2, [1696, 975]], // a larger window on a screen of twice the pixels (scale 1.060)
      [1920, 1000, 1, [1212, 697]], // a large screen
      [900, 660, 1, [800, 460]], // back at the designed size
    ]) {
      await page.setViewport({ width, height, deviceScaleFactor: ratio });
      await settled(page, want, ratio);
      const got = await pixels(page);
      assert.deepEqual(got.canvas, want, `${width} x ${height} at ${ratio}x`);
      assert.ok(Math.abs(got.canvas[0] - got.shown[0]) <= 1 && Math.abs(got.canvas[1] - got.shown[1]) <= 1,
        `${width} x ${height} at ${ratio}x: canvas ${got.canvas}, on screen ${got.shown}`);
      // The same picture at the new scale: the ball's area grows with the square of it.
      const ball = await ballPixels(page), s = want[0] / 800;
      assert.ok(Math.abs(ball / (atDesign * s * s) - 1) < 0.35, `${width} x ${height} at ${ratio}x: ` +
        `${ball} ball pixels, ${atDesign} at the designed size`);
    }
    await page.close();
  });

  // Chromium's emulated ratio changes nothing a page can see at an unchanged size: no resize,
  // no resolution query, no device pixels observed (a real move to another screen does).
  const sameSize = !firefox && 'Chromium tells a page of no emulated ratio change at the same size';
  test('the window moved to a screen of another pixel ratio, its size unchanged: the canvas follows', { skip: sameSize }, async () => {
    const page = await open();
    // [device pixel ratio, the canvas's pixels: the view's 800 x 460 CSS px times it]
    for (const [ratio, want] of [[2, [1600, 920]], [1.5, [1200, 690]], [1, [800, 460]]]) {
      await page.setViewport({ ...designed, deviceScaleFactor: ratio });
      await settled(page, want, ratio);
      assert.deepEqual((await pixels(page)).canvas, want, `at ${ratio}x`);
    }
    await page.close();
  });
});

describe('for a screen reader and the keyboard', () => {
  const tree = async (page) => {
    const nodes = [];
    const walk = (n) => { nodes.push(n); (n.children ?? []).forEach(walk); };
    walk(await page.accessibility.snapshot({ interestingOnly: false }));
    return nodes;
  };
  const focusedNode = async (page) => {
    const n = (await tree(page)).find((node) => node.focused && node.role !== 'RootWebArea');
    return n && [n.role, n.name];
  };

  // Tab's stops from Go, as on the desktop, Sound before the unit: [the control, its role and
  // name in the tree]
  const tabOrder = [
    ['input[name=RadioGroup1][value="1"]', 'radio', 'Ground'], ['#ComboBox1', 'combobox', 'Gravity'],
    ['#ComboBox2', 'combobox', 'Height'], ['#TrackBar1', 'slider', 'Bounce'],
    ['#SoundCheckBox input', 'checkbox', 'Sound'], ['input[name=RadioGroup2][value="0"]', 'radio', 'English (feet)']];
  const isFocused = (page, selector) =>
    page.evaluate((s) => document.activeElement === document.querySelector(s), selector);
  test('Tab goes as on the desktop, Sound before the unit, Shift+Tab back to the menu', async () => {
    const page = await open();
    assert.equal(await isFocused(page, '#Button1'), true, 'Go has the focus at start');
    for (const [selector] of tabOrder) {
      await page.keyboard.press('Tab');
      assert.equal(await isFocused(page, selector), true, selector);
    }
    for (let i = 0; i < tabOrder.length + 1; ++i) await page.keyboard.down('Shift')
      .then(() => page.keyboard.press('Tab')).then(() => page.keyboard.up('Shift'));
    assert.equal(await isFocused(page, '#Go'), true, 'the menu before Go');
    await page.close();
  });
  test('the tree holds no empty text, and names each of Tab\'s stops', { skip: noTree }, async () => {
    const page = await open();
    const blank = (await tree(page)).filter((n) => /^(StaticText|InlineTextBox)$/.test(n.role) && !n.name?.trim());
    assert.deepEqual(blank.map((n) => n.role), [], 'text nodes without text');
    assert.deepEqual(await focusedNode(page), ['button', 'Go'], 'Go at start');
    for (const [, role, name] of tabOrder) {
      await page.keyboard.press('Tab');
      assert.deepEqual(await focusedNode(page), [role, name]);
    }
    await page.focus('#Go');
    assert.deepEqual(await focusedNode(page), ['menuitem', 'F5=Go']);
    await page.close();
  });

  /// The page's pixels around `selector`'s box, `margin` CSS px wide, as RGB triples.
  const around = async (page, selector, margin) => {
    const r = await rectOf(page, selector);
    const clip = { x: r.left - margin, y: r.top - margin, width: r.width + 2 * margin, height: r.height + 2 * margin };
    const png = await page.screenshot({ clip, encoding: 'binary' });
    return { clip, png };
  };
  const decode = async (page, png) => page.evaluate(async (b64) => {
    const img = new Image();
    img.src = `data:image/png;base64,${b64}`;
    await img.decode();
    const c = Object.assign(document.createElement('canvas'), { width: img.width, height: img.height });
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    return { width: img.width, height: img.height, data: Array.from(g.getImageData(0, 0, img.width, img.height).data) };
  }, Buffer.from(png).toString('base64'));
  const luminance = ([r, g, b]) => {
    const l = (c) => { c /= 255; return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4; };
    return 0.2126 * l(r) + 0.7152 * l(g) + 0.0722 * l(b);
  };
  const contrast = (a, b) => {
    const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (hi + 0.05) / (lo + 0.05);
  };

  // [what, its selector, how the keyboard reaches it from Go]
  for (const [what, selector, keys] of [
    ['Go at start', '#Button1', []],
    ['the checked camera button', 'input[name=RadioGroup1][value="1"]', ['Tab']],
    ['the check box', '#SoundCheckBox input', ['Tab', 'Tab', 'Tab', 'Tab', 'Tab']],
    ['the checked unit button', 'input[name=RadioGroup2][value="0"]', ['Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab']],
    ['a menu item', '#Go', ['Shift+Tab']],
  ])
    test(`${what}: the focus shows as a ring of 3:1 on the face, off the control's own marks`, async () => {
      const page = await open();
      await page.evaluate(() => document.activeElement.blur());
      const margin = 5;
      const shot = async () => decode(page, (await around(page, selector, margin)).png);
      const plain = await shot();
      if (keys.length === 0) await page.focus(selector); // as at start: by the program
      if (keys.length) await page.focus('#Button1');
      for (const key of keys) {
        if (key === 'Shift+Tab') {
          await page.keyboard.down('Shift');
          await page.keyboard.press('Tab');
          await page.keyboard.up('Shift');
        } else {
          await page.keyboard.press(key);
        }
      }
      assert.equal(await page.evaluate((s) => document.activeElement === document.querySelector(s), selector), true);
      const ringed = await shot();
      const { width, height } = plain;
      const at = (img, x, y) => img.data.slice(4 * (y * width + x), 4 * (y * width + x) + 3);
      let ring = 0, best = 0, inside = 0;
      for (let y = 0; y < height; ++y)
        for (let x = 0; x < width; ++x) {
          const a = at(plain, x, y), b = at(ringed, x, y);
          if (a.every((c, k) => Math.abs(c - b[k]) <= 8)) continue;
          // The control's own box less 2 px: where a radio button's dot, a tick or a label is.
          const within = x >= margin + 2 && x < width - margin - 2 && y >= margin + 2 && y < height - margin - 2;
          if (within && selector.startsWith('input')) ++inside;
          else { ++ring; best = Math.max(best, contrast(b, a)); }
        }
      assert.ok(ring > 0, `${what}: no pixel changed around it`);
      assert.ok(best >= 3, `${what}: the ring's contrast ${best.toFixed(2)}`);
      assert.equal(inside, 0, `${what}: ${inside} pixels changed on the control itself`);
      await page.close();
    });

  test('every control by the keyboard alone, Exit included, and F5 the browser\'s after it', async () => {
    const page = await open();
    const press = async (...keys) => { for (const k of keys) await page.keyboard.press(k); };
    const shiftTab = async () => {
      await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      await page.keyboard.up('Shift');
    };
    await press('Enter');
    assert.equal(await page.$eval('#Button1', (e) => e.textContent), 'Stop');
    await press(' ');
    assert.equal(await page.$eval('#Button1', (e) => e.textContent), 'Go');
    await press('Tab', 'ArrowUp');
    assert.equal(await checked(page, 'input[name=RadioGroup1][value="0"]'), true, 'camera');
    await press('Tab');
    for (let n = await gravitySteps(page, 'Earth ( 1 g)', 'Moon  (1/6 g )'); n > 0; --n)
      await press('ArrowDown');
    assert.equal(await page.$eval('#ComboBox1', (e) => e.value), '0.160', 'gravity');
    await page.keyboard.down('Alt');
    await press('ArrowDown');
    await page.keyboard.up('Alt');
    assert.equal(await page.$eval('#ComboBox1List', (e) => e.hidden), false, 'the list opens');
    await press('Escape');
    assert.equal(await page.$eval('#ComboBox1List', (e) => e.hidden), true, 'and closes');
    const height = await page.$eval('#ComboBox2', (e) => e.value.trim());
    await press('Tab', 'ArrowDown');
    assert.notEqual(await page.$eval('#ComboBox2', (e) => e.value.trim()), height, 'height');
    const bounce = Number(await page.$eval('#TrackBar1', (e) => e.value));
    await press('Tab', 'ArrowRight');
    assert.equal(await page.$eval('#TrackBar1', (e) => e.value), String(bounce + 1), 'bounce');
    await press('Tab', ' ');
    assert.equal(await checked(page, '#SoundCheckBox input'), true, 'sound');
    await press('Tab', 'ArrowDown');
    assert.equal(await page.$eval('#Label7', (e) => e.textContent), 'Meters', 'unit');
    // The menu: one Tab stop before Go, its items along the arrow keys.
    await page.focus('#Button1');
    await shiftTab();
    assert.equal(await activeId(page), 'Go');
    // [key, the item it reaches]: wrapping round at both ends
    for (const [key, item] of [['ArrowRight', 'Top1'], ['ArrowLeft', 'Go'], ['ArrowLeft', 'Exit1'],
      ['ArrowRight', 'Go'], ['End', 'Exit1'], ['Home', 'Go'], ['ArrowRight', 'Top1']]) {
      await press(key);
      assert.equal(await activeId(page), item, key);
    }
    await press('ArrowRight', 'Enter');
    assert.equal(await checked(page, 'input[name=RadioGroup1][value="1"]'), true, 'F7=Ground by Enter');
    await press('End', 'ArrowLeft', 'Enter');
    assert.equal(await page.$eval('#Form2', (e) => e.hidden), false, 'help by Enter');
    assert.equal(await activeId(page), 'HideHelp');
    await press('Enter');
    assert.equal(await activeId(page), 'Help1', 'back where the help was opened');
    // Leaving the menu by Tab, the stop is the item last used.
    await press('End');
    await page.focus('#Button1');
    await shiftTab();
    assert.equal(await activeId(page), 'Exit1');
    await press('Enter');
    assert.match(await page.$eval('.ended', (e) => e.textContent), /has ended/);
    const prevented = await page.evaluate(() => !document.body.dispatchEvent(new KeyboardEvent('keydown',
      { key: 'F5', bubbles: true, cancelable: true })));
    assert.equal(prevented, false, 'F5 reloads the ended page');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  // [where the focus was, how the help opens] -> where the focus goes when it is hidden
  for (const [from, how, back] of [
    ['ComboBox1', 'F1', 'ComboBox1'],
    ['Help1', 'Enter', 'Help1'],
    [null, 'F1', 'Button1'], // from the page's body: to Go
  ])
    test(`hiding the help opened by ${how} from ${from ?? 'the body'} gives the focus to ${back}`, async () => {
      const page = await open();
      if (from) await page.focus(`#${from}`);
      else await page.evaluate(() => document.activeElement.blur());
      await page.keyboard.press(how);
      assert.equal(await activeId(page), 'HideHelp');
      await page.keyboard.press(' ');
      assert.equal(await page.$eval('#Form2', (e) => e.hidden), true);
      assert.equal(await activeId(page), back);
      await page.close();
    });

  test('Escape closes the error box, and the focus goes back to the box it came from', async () => {
    const page = await open();
    await page.focus('#ComboBox1');
    await page.keyboard.down('Control');
    await page.keyboard.press('a');
    await page.keyboard.up('Control');
    await page.keyboard.type('1e37');
    await page.waitForFunction(() => document.getElementById('ErrorBox').open, { timeout: bound });
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#ErrorBox', (e) => e.open), false);
    assert.equal(await activeId(page), 'ComboBox1');
    await page.close();
  });
});

describe('on a tablet', () => {
  /// A tap `dy` CSS px below the middle of `selector`'s box (above for a negative one). The
  /// point must hit the control or its label by itself: Chromium moves a tap onto a target
  /// a few pixels away, a help its hit testing (elementFromPoint) leaves out.
  const tapAt = async (page, selector, dy = 0) => {
    const r = await rectOf(page, selector);
    const [x, y] = [r.left + r.width / 2, r.top + r.height / 2 + dy];
    assert.equal(await page.evaluate((s, px, py) => {
      const control = document.querySelector(s), hit = document.elementFromPoint(px, py);
      return hit === control || hit?.control === control || control.contains(hit);
    }, selector, x, y), true, `${selector}: ${dy} px from its middle hits it`);
    await page.touchscreen.tap(x, y);
  };
  for (const device of ['Galaxy Tab S4 landscape', 'Galaxy Tab S4'])
    test(`${device}: every radio button and the check box take a finger's tap about 24 px tall`, { skip: noTouch }, async () => {
      const page = await open({ device: KnownDevices[device] });
      // Each button's target is its label's box: the outer ones of a group 24 px tall (CSS px
      // at the designed size), those between reaching to their neighbours'.
      const scale = await page.evaluate(() => Number(document.body.style.getPropertyValue('--k')));
      for (const [group, count] of [[1, 3], [2, 2]]) {
        const radio = (item) => `input[name=RadioGroup${group}][value="${item}"]`;
        const labels = await page.$$eval(`input[name=RadioGroup${group}]`, (all) => all.map((r) => {
          const b = r.parentElement.getBoundingClientRect();
          return { top: b.top, bottom: b.bottom };
        }));
        for (const i of [0, count - 1])
          assert.ok(labels[i].bottom - labels[i].top >= 24 * scale - 0.5,
            `${radio(i)}: ${(labels[i].bottom - labels[i].top) / scale} px tall`);
        for (let i = 0; i + 1 < count; ++i)
          assert.ok(Math.abs(labels[i + 1].top - labels[i].bottom) <= 0.5,
            `${radio(i)} ends at ${labels[i].bottom}, the next begins at ${labels[i + 1].top}`);
        // Taps on the button and at the outer ends, 11 px out: the label takes them.
        for (const [item, dy] of [[0, -11 * scale], [count - 1, 11 * scale],
          ...Array.from({ length: count }, (_, i) => [i, 0])]) {
          // None checked before the tap: one that lands on nothing leaves none.
          await page.$$eval(`input[name=RadioGroup${group}]`, (all) => { for (const r of all) r.checked = false; });
          await tapAt(page, radio(item), dy);
          assert.equal(await checked(page, radio(item)), true, `${radio(item)} tapped ${dy} px from its middle`);
        }
      }
      for (const [dy, on] of [[-11, true], [11, false], [0, true]]) {
        await tapAt(page, '#SoundCheckBox input', dy * scale);
        assert.equal(await checked(page, '#SoundCheckBox input'), on, `Sound tapped ${dy} px from its middle`);
      }
      await page.close();
    });

  test('the list\'s arrow opens the list without the on-screen keyboard, and a tap picks', { skip: noTouch }, async () => {
    const page = await open({ device: KnownDevices['Galaxy Tab S4 landscape'] });
    const scale = await page.evaluate(() => Number(document.body.style.getPropertyValue('--k')));
    await tapAt(page, '#ComboBox1 ~ .drop', 11 * scale); // the arrow is 19 px tall, its target 24
    assert.equal(await page.$eval('#ComboBox1List', (e) => e.hidden), false, 'the list is open');
    assert.notEqual(await activeId(page), 'ComboBox1', 'no focus in the text box');
    assert.equal(await page.evaluate(() => document.activeElement.matches('input[type=text], textarea')), false);
    await tapAt(page, '#ComboBox1Item1');
    assert.equal(await page.$eval('#ComboBox1List', (e) => e.hidden), true);
    assert.equal(await page.$eval('#ComboBox1', (e) => e.value), '0.160');
    assert.equal(await page.$eval('#Button1', (e) => e.textContent), 'Stop', 'the pick restarts the run');
    await page.close();
  });
});

describe('a start that fails', () => {
  const folderUrl = pathToFileURL(path.join(web, 'site', 'index.html')).href;
  // [the page, what breaks it, words the box must hold, why it cannot fail in this browser]
  for (const [what, url, beforeLoad, words, skip] of [
    ['the folder\'s page opened from file://', folderUrl, null,
      /cannot start from a folder.*Open vimbrel\.html instead/,
      firefox && 'Firefox reads the files beside a page opened from file://'],
    ['a start that throws', pageUrl, () => { delete window.ResizeObserver; },
      /^Vimbrel cannot start: .*ResizeObserver/, false],
  ])
    test(`${what}: says so in the error box and on the view`, { skip }, async () => {
      const page = await open({ url, beforeLoad, ready: 'failed' });
      assert.equal(await page.$eval('#ErrorBox', (e) => e.open), true);
      assert.match(await page.$eval('#ErrorText', (e) => e.textContent), words);
      assert.match(await page.$eval('#FForm .ended', (e) => e.textContent), words);
      assert.equal(await activeId(page), 'ErrorOk');
      await page.close();
    });
  test('the folder\'s page opened from file:// starts where the browser reads the files beside it',
    { skip: !firefox && 'Chromium reads no file beside a page opened from file://' }, async () => {
      const page = await open({ url: folderUrl });
      assert.equal(await page.$eval('#ErrorBox', (e) => e.open), false);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
});
