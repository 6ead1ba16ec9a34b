// The page's pace and frame time, for bench.sh: the default run to rest RUNS times in each
// browser named (chromium, firefox), one table row a measure as bench.sh prints them.
//   node tests/web/pace-bench.mjs [RUNS] [BROWSER...]   (VIMBREL_PAGE: the page, build/web's)
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launch } from './browsers.mjs';

const [runs = '5', ...browsers] = process.argv.slice(2);
const page = pathToFileURL(path.resolve(process.env.VIMBREL_PAGE ?? 'build/web/vimbrel.html')).href;
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const bound = 20000; // [ms]

for (const name of browsers.length ? browsers : ['chromium', 'firefox']) {
  const browser = await launch({ name });
  const paces = [], draws = [], frames = [];
  try {
    for (let i = 0; i < +runs; ++i) {
      const tab = await browser.newPage();
      await tab.evaluateOnNewDocument(() => { window.vimbrelProbe = true; });
      await tab.goto(page);
      await tab.waitForFunction(() => document.documentElement.dataset.ready === 'true', { timeout: bound });
      const start = await tab.evaluate(() => [performance.now(), window.vimbrel.frames]);
      await tab.click('#Button1');
      await tab.waitForFunction(() => !window.vimbrel.timerEnabled, { timeout: bound });
      const [pace, t, drawn] = await tab.evaluate(() => [window.vimbrel.pace, performance.now(), window.vimbrel.frames]);
      paces.push(pace);
      draws.push((1000 * (drawn - start[1])) / (t - start[0]));
      frames.push(await tab.evaluate(() => window.vimbrel.frameTime(200)));
      await tab.close();
    }
  } finally {
    await browser.close();
  }
  const row = (what, values, unit) => console.log(`ROW|page, ${name}: ${what}|${median(values).toFixed(1)}||` +
    `${Math.min(...values).toFixed(1)}|${unit}`);
  row(`pace over the default run, ${runs} runs (100 asked)`, paces, '1/s');
  row('frames drawn a second over the run', draws, '1/s');
  console.log(`ROW|page, ${name}: frame, drawn and finished (median of 200)|${median(frames).toFixed(2)}|||ms`);
}
