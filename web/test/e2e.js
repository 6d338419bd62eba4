// The web build played by touch in headless Chromium: a phone's viewport, only page.touchscreen,
// every target found through the game's `ui` tree in the page's test mode (?test).
//   node e2e.js SITE_DIR     (the folder scripts/build-web.sh wrote)
// Prints "N passed, N failed"; exits 1 when anything failed.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serve } = require('./serve.js');

const SITE = path.resolve(process.argv[2] || path.join(__dirname, '../../build/web-site'));
// A phone: 360 x 640 points at 1.5 pixels a point, so the game draws 540 x 960 as on the desktop.
const PHONE = { width: 360, height: 640, deviceScaleFactor: 1.5, isMobile: true, hasTouch: true };

function findChromium() {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error('no chromium on the PATH');
}

async function launch() {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'petgame-chromium-'));
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args, userDataDir });
  browser.userDataDir = userDataDir;
  return browser;
}

// A page of the game in the test mode, with the runner's commands and real touches.
class Game {
  static async open(browser, url) {
    const page = await browser.newPage();
    const game = new Game(page);
    page.on('console', (m) => game.log.push(m.text()));
    page.on('pageerror', (e) => game.log.push('page error: ' + e.message));
    await page.setViewport(PHONE);
    await page.goto(url + '?test');
    await page.waitForFunction(() => window.petCommand && window.Module && Module.calledRun, { timeout: 60000 });
    return game;
  }
  constructor(page) { this.page = page; this.log = []; }
  async cmd(line) {
    const out = await this.page.evaluate((l) => window.petCommand(l), line);
    if (/^line \d+:/m.test(out)) throw new Error(line + ': ' + out.trim());
    return out;
  }
  async ui() { return JSON.parse(await this.cmd('ui')).items; }
  async dump() { return JSON.parse(await this.cmd('dump')); }
  async wait(seconds) { await this.cmd('wait ' + seconds); }
  async find(name) {
    const item = (await this.ui()).find((i) => i.name === name);
    if (!item) throw new Error('the ui lists no ' + name);
    return item;
  }
  async has(name) { return (await this.ui()).some((i) => i.name === name && i.interactable); }
  // The centre of a ui rectangle (0..1 of the game's view) in the page's points.
  async point(item) {
    const box = await this.page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return { x: r.left, y: r.top, w: r.width, h: r.height };
    });
    const [x, y, w, h] = item.rect;
    return { x: box.x + (x + w / 2) * box.w, y: box.y + (y + h / 2) * box.h, box };
  }
  async tap(name) {
    const at = await this.point(await this.find(name));
    await this.page.touchscreen.touchStart(at.x, at.y);
    await this.cmd('step 1');
    await this.page.touchscreen.touchEnd();
    await this.cmd('step 1');
  }
  // Press on `name`, move to (x, y) in 0..1 of the view over `frames` frames, lift.
  async drag(name, x, y, frames) {
    const from = await this.point(await this.find(name));
    const to = { x: from.box.x + x * from.box.w, y: from.box.y + y * from.box.h };
    await this.page.touchscreen.touchStart(from.x, from.y);
    await this.cmd('step 1');
    for (let i = 1; i <= frames; ++i) {
      await this.page.touchscreen.touchMove(from.x + (to.x - from.x) * i / frames, from.y + (to.y - from.y) * i / frames);
      await this.cmd('step 1');
    }
    await this.page.touchscreen.touchEnd();
    await this.cmd('step 1');
  }
}

// With PET_WEB_SHOTS=DIR, the game's own frame is written there for a person to look at.
async function keepShot(game, name) {
  if (!process.env.PET_WEB_SHOTS) return;
  await game.cmd('screenshot /tmp/' + name);
  const bytes = await game.page.evaluate((p) => window.petReadFile(p), '/tmp/' + name);
  fs.mkdirSync(process.env.PET_WEB_SHOTS, { recursive: true });
  fs.writeFileSync(path.join(process.env.PET_WEB_SHOTS, name), Buffer.from(bytes));
}

const results = [];
async function check(name, fn) {
  try {
    await fn();
    results.push([name, true]);
    console.log('PASS ' + name);
  } catch (e) {
    results.push([name, false]);
    console.log('FAIL ' + name + ': ' + e.message);
  }
}
function expect(ok, what) { if (!ok) throw new Error(what); }


async function main() {
  const site = await serve(SITE);
  const browser = await launch();
  let game;
  try {
    await check('the page starts the game in the test mode and logs its renderer', async () => {
      game = await Game.open(browser, site.url);
      await game.cmd('step 1');
      expect(game.log.some((l) => /^Renderer \w+/.test(l)), 'no renderer line in: ' + game.log.join(' | '));
    });
    if (!game) throw new Error('the game did not start');
    await check('the loading screen and the intro pass by touch', async () => {
      await game.wait(3.5);
      const start = await game.find('StartButton');
      expect(start.interactable, 'the Start button is not ready');
      await game.tap('StartButton');
      await game.wait(1);
      await game.tap('IntroBox');
      await game.wait(6);
      if (await game.has('TutorialVideoClose')) await game.tap('TutorialVideoClose');
      await game.wait(1.5);
      await game.tap('SkipTutorial');
      await game.wait(16);
      await game.tap('LevelUpClose');
      await game.wait(1);
      const scenes = (await game.dump()).scenes;
      expect(scenes.includes('Main') && !scenes.includes('Intro'), 'scenes ' + JSON.stringify(scenes));
    });
    await check('sound runs after the first tap', async () => {
      const state = await game.page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
      expect(state === 'running', 'the audio context is ' + state);
    });
    let bought = -1;
    await check('in the supermarket one tap buys exactly one', async () => {
      await game.tap('KitchenButton');
      await game.wait(1);
      await game.tap('ShopButton');
      await game.wait(1);
      const before = await game.dump();
      const item = (await game.ui()).find((i) => /^ShopItem\d+$/.test(i.name) && i.interactable);
      expect(item, 'no shop item to buy');
      await game.tap(item.name);
      await game.wait(0.5);
      const after = await game.dump();
      const gained = after.stock.map((n, i) => n - before.stock[i]);
      bought = gained.findIndex((n) => n !== 0);
      expect(gained.filter((n) => n !== 0).length === 1 && gained[bought] === 1, 'stock change ' + JSON.stringify(gained));
      expect(after.wallet.coins < before.wallet.coins, 'coins ' + before.wallet.coins + ' -> ' + after.wallet.coins);
      await game.tap('ShopClose');
      await game.wait(1);
    });
    await check('dragging the food to the mouth feeds the pet', async () => {
      const before = await game.dump();
      const plate = (await game.ui()).find((i) => /^FoodPlate\d+$/.test(i.name) && i.interactable);
      expect(plate, 'no food on a plate');
      await game.drag(plate.name, 0.5, 0.55, 30);
      await game.wait(2);
      const after = await game.dump();
      expect(after.stock[bought] === before.stock[bought] - 1, 'stock ' + before.stock[bought] + ' -> ' + after.stock[bought]);
      expect(after.needs[1] > before.needs[1], 'kitchen need ' + before.needs[1] + ' -> ' + after.needs[1]);
      await keepShot(game, 'kitchen.png');
    });
    await check('the game saw fingers and no mouse', async () => {
      const counts = await game.page.evaluate(() => window.petInputCounts());
      expect(counts.fingers > 0 && counts.mice === 0, JSON.stringify(counts));
    });
  } finally {
    await browser.close();
    site.close();
    fs.rmSync(browser.userDataDir, { recursive: true, force: true });
  }
}

main().catch((e) => { results.push(['the run', false]); console.log('FAIL the run: ' + e.message); }).finally(() => {
  const passed = results.filter((r) => r[1]).length;
  console.log(passed + ' passed, ' + (results.length - passed) + ' failed');
  process.exitCode = passed === results.length ? 0 : 1;
});
