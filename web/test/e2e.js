// The web build played by touch in headless Chromium: a phone's viewport, only page.touchscreen,
// every target found through the game's `ui` tree in the page's test mode (?test).
//   node e2e.js SITE_DIR     (the folder scripts/build-web.sh wrote)
// Prints "N passed, N failed"; exits 1 when anything failed.
'use strict';
const fs = require('fs');
const os = require('os');
const { spawnSync } = require('child_process');
const path = require('path');
const { serve } = require('./serve.js');
const { launch } = require('./browser.js');

const SITE = path.resolve(process.argv[2] || path.join(__dirname, '../../build/web-site'));
// A phone: 360 x 640 points at 1.5 pixels a point, so the game draws 540 x 960 as on the desktop.
const PHONE = { width: 360, height: 640, deviceScaleFactor: 1.5, isMobile: true, hasTouch: true };

// A page of the game in the test mode, with the runner's commands and real touches.
class Game {
  // `browser`: a browser or one of its contexts (a profile of its own).
  static async open(browser, url, query = '', viewport = PHONE) {
    const page = await browser.newPage();
    const game = new Game(page);
    page.on('console', (m) => game.log.push(m.text()));
    page.on('pageerror', (e) => game.log.push('page error: ' + e.message));
    await page.setViewport(viewport);
    await page.goto(url + '?test' + query);
    await Game.ready(page);
    return game;
  }
  constructor(page) { this.page = page; this.log = []; }
  static async ready(page) {
    await page.waitForFunction(() => window.petCommand && window.Module && Module.calledRun, { timeout: 60000 });
  }
  // Reloads the page, at once (`wait` false: no waiting for anything the page was doing).
  async reload() {
    if (process.env.PET_WEB_DEBUG) console.log('  reload');
    this.log = [];
    await this.page.reload({ waitUntil: 'domcontentloaded' });
    await Game.ready(this.page);
  }
  // Resolves once the IndexedDB sync that carries the latest change has completed.
  async acknowledged() {
    if (process.env.PET_WEB_DEBUG) console.log('  saves ' + JSON.stringify(await this.page.evaluate(() => window.petSaves)));
    await this.page.waitForFunction(() => window.petSaves.acknowledged >= window.petSaves.carrier, { timeout: 20000 });
  }
  async cmd(line) {
    const t = Date.now();
    const out = await this.page.evaluate((l) => window.petCommand(l), line);
    if (process.env.PET_WEB_DEBUG && Date.now() - t > 500) console.log('  slow: ' + line + ' ' + (Date.now() - t) + ' ms');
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
  const start = Date.now();
  const took = () => ' (' + ((Date.now() - start) / 1000).toFixed(1) + ' s)';
  try {
    await fn();
    results.push([name, true]);
    console.log('PASS ' + name + took());
  } catch (e) {
    results.push([name, false]);
    console.log('FAIL ' + name + took() + ': ' + e.message);
  }
}
function expect(ok, what) { if (!ok) throw new Error(what); }


// A new player's first start: the loading screen, the intro, the tutorial skipped, the level-up.
async function playFirstRun(game) {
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
}

// A started game, in the house: past the loading screen, and the daily reward if it shows.
async function enterHouse(game) {
  await game.wait(3.5);
  await game.tap('StartButton');
  await game.wait(3);
  if (await game.has('DailyClose')) {
    await game.tap('DailyClose');
    await game.wait(1);
  }
}

async function openShop(game) {
  await game.tap('KitchenButton');
  await game.wait(1);
  await game.tap('ShopButton');
  await game.wait(1);
}

// A cheap food the wallet affords (six coins at most, so the wallet lasts the whole test), turning
// the supermarket's pages to find one.
async function affordableItem(game) {
  const coins = Math.min(6, (await game.dump()).wallet.coins);
  for (let page = 0; page < 8; ++page) {
    const items = (await game.ui()).filter((i) => /^ShopItem\d+$/.test(i.name) && i.interactable && Number(i.text) <= coins);
    if (items.length) return items.sort((a, b) => Number(a.text) - Number(b.text))[0];
    await game.tap('ShopArrowLeft');
    await game.wait(0.5);
  }
  throw new Error('no food for ' + coins + ' coins');
}

// Buys one food with one tap; the dumps before and after.
async function buyOne(game) {
  const item = await affordableItem(game);
  const before = await game.dump();
  await game.tap(item.name);
  return { before, after: await game.dump() };
}

// What a purchase changes: the coins and the stock.
function goods(d) { return JSON.stringify({ coins: d.wallet.coins, diamonds: d.wallet.diamonds, stock: d.stock }); }

function seeded(seed) {  // mulberry32
  return function () {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

async function saveChecks(browser, url, game) {
  await check('saves: a reload right after the acknowledgement keeps everything', async () => {
    await openShop(game);
    const { after } = await buyOne(game);
    await game.acknowledged();
    await game.reload();
    await enterHouse(game);
    const kept = await game.dump();
    expect(goods(kept) === goods(after), goods(after) + ' became ' + goods(kept));
    expect(kept.stock.some((n) => n > 0) && kept.level > 1, 'looks like a fresh game: ' + goods(kept));
  });
  await check('saves: a crashed renderer right after the acknowledgement keeps everything', async () => {
    await openShop(game);
    const { after } = await buyOne(game);
    await game.acknowledged();
    const crashed = new Promise((resolve) => game.page.once('error', resolve));  // "Page crashed!"
    const cdp = await game.page.target().createCDPSession();
    cdp.send('Page.crash').catch(() => {});
    await crashed;
    game = await Game.open(browser, url);
    await enterHouse(game);
    const kept = await game.dump();
    expect(goods(kept) === goods(after), goods(after) + ' became ' + goods(kept));
  });
  await check('saves: ten reloads straight after a purchase keep it whole or not at all', async () => {
    // A new game of its own (a fresh profile), whose wallet has the coins for ten purchases.
    const context = await browser.createBrowserContext();
    const game = await Game.open(context, url);
    await playFirstRun(game);
    const random = seeded(19);
    const outcomes = [];
    for (let i = 0; i < 10; ++i) {
      await openShop(game);
      const { before, after } = await buyOne(game);
      await new Promise((r) => setTimeout(r, Math.floor(random() * 150)));
      await game.reload();
      await enterHouse(game);
      const now = goods(await game.dump());
      expect(now === goods(before) || now === goods(after), 'round ' + i + ': ' + now + ' is neither ' + goods(before) + ' nor ' + goods(after));
      const aside = game.log.filter((l) => /moved to|corrupt/i.test(l));
      expect(aside.length === 0, 'round ' + i + ': ' + aside.join(' | '));
      outcomes.push(now === goods(after) ? 'after' : 'before');
    }
    console.log('  reload outcomes: ' + outcomes.join(' '));
    await context.close();
  });
  await check('saves: a second tab is refused and the first tab keeps its save', async () => {
    const first = goods(await game.dump());
    const second = await browser.newPage();
    await second.setViewport(PHONE);
    await second.goto(url + '?test');
    await second.waitForFunction(() => /another tab/.test(document.getElementById('message').textContent), { timeout: 20000 });
    const started = await second.evaluate(() => !!(window.Module && Module.calledRun));
    expect(!started, 'the second tab started the game');
    await second.close();
    await game.wait(1);
    expect(goods(await game.dump()) === first, 'the first tab changed');
  });
  return game;
}

// The same runner script on the desktop's headless game and in the page's test mode (software
// renderer, the same clock and seed), its screenshots compared.
const SHOT_CLOCK = 1798200000;
const SHOT_SCRIPT = ['wait 3.5', 'tap-object StartButton', 'wait 1', 'tap-object IntroBox', 'wait 6',
  'wait 1.5', 'tap-object SkipTutorial', 'wait 16', 'tap-object LevelUpClose',
  'wait 2', 'screenshot house.png', 'tap-object KitchenButton', 'wait 1', 'tap-object ShopButton', 'wait 1',
  'screenshot shop.png'];
const DESKTOP_GAME = process.env.PET_DESKTOP_GAME || path.join(__dirname, '../../build/release/petgame');
const ASSETS = path.join(__dirname, '../../assets');

function desktopShots() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'petgame-shots-'));
  const script = SHOT_SCRIPT.map((l) => l.replace(/^screenshot (.*)$/, (m, f) => 'screenshot ' + path.join(dir, f)));
  fs.writeFileSync(path.join(dir, 'run.script'), script.join('\n') + '\n');
  // The desktop's assets without the tutorial video, which the web build does not play yet: the
  // first run then goes the same way on both.
  const assets = path.join(dir, 'assets');
  fs.mkdirSync(assets);
  for (const entry of fs.readdirSync(ASSETS))
    if (entry !== 'video') fs.symlinkSync(path.join(ASSETS, entry), path.join(assets, entry));
  const run = spawnSync(DESKTOP_GAME, ['--headless', '--data-dir', path.join(dir, 'data'), '--clock', String(SHOT_CLOCK),
    '--assets', assets, '--script', path.join(dir, 'run.script')], { encoding: 'utf8' });
  expect(run.status === 0, 'the desktop game ' + DESKTOP_GAME + ' failed: ' + (run.error || run.stderr));
  const shots = { house: fs.readFileSync(path.join(dir, 'house.png')), shop: fs.readFileSync(path.join(dir, 'shop.png')) };
  fs.rmSync(dir, { recursive: true, force: true });
  return shots;
}

async function webShots(browser, url) {
  const context = await browser.createBrowserContext();
  // SDL's software renderer draws at the page's points: 540 x 960 at one pixel a point.
  const game = await Game.open(context, url, '&renderer=software&clock=' + SHOT_CLOCK,
    { ...PHONE, width: 540, height: 960, deviceScaleFactor: 1 });
  const page = game.page;
  for (const line of SHOT_SCRIPT) {
    await game.cmd(line.replace(/^screenshot (.*)$/, 'screenshot /tmp/$1'));
  }
  const read = async (f) => Buffer.from(await page.evaluate((p) => window.petReadFile(p), '/tmp/' + f));
  const shots = { house: await read('house.png'), shop: await read('shop.png'), log: game.log };
  if (process.env.PET_WEB_SHOTS) {
    fs.mkdirSync(process.env.PET_WEB_SHOTS, { recursive: true });
    for (const n of ['house', 'shop']) fs.writeFileSync(path.join(process.env.PET_WEB_SHOTS, 'web_' + n + '.png'), shots[n]);
  }
  await context.close();
  return shots;
}

// Mean absolute difference of the colour channels (0..255) and the share of pixels off by more
// than 48 in some channel; decoded by the browser.
async function difference(page, a, b) {
  return page.evaluate(async (a64, b64) => {
    const pixels = async (b64) => {
      const bitmap = await createImageBitmap(new Blob([Uint8Array.from(atob(b64), (c) => c.charCodeAt(0))]));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [p, q] = [await pixels(a64), await pixels(b64)];
    if (p.width !== q.width || p.height !== q.height) return { size: [p.width, p.height, q.width, q.height] };
    let sum = 0, off = 0;
    for (let i = 0; i < p.data.length; i += 4) {
      let worst = 0;
      for (let c = 0; c < 3; ++c) {
        const d = Math.abs(p.data[i + c] - q.data[i + c]);
        sum += d;
        worst = Math.max(worst, d);
      }
      if (worst > 48) ++off;
    }
    const n = p.width * p.height;
    return { mean: sum / (3 * n), off: off / n };
  }, a.toString('base64'), b.toString('base64'));
}

async function screenshotChecks(browser, url, game) {
  let desktop, web;
  await check('screenshots: the house and the supermarket look as on the desktop (mean < 1.5, under 1% off by > 48)', async () => {
    desktop = desktopShots();
    web = await webShots(browser, url);
    for (const name of ['house', 'shop']) {
      const d = await difference(game.page, desktop[name], web[name]);
      console.log('  ' + name + ': ' + JSON.stringify(d));
      expect(d.mean < 1.5 && d.off < 0.01, name + ' differs: ' + JSON.stringify(d));
    }
    expect(web.log.some((l) => l === 'Renderer software'), 'not drawn in software: ' + web.log.filter((l) => /^Renderer/.test(l)));
  });
  await check('screenshots: the comparison tells the house from the supermarket', async () => {
    expect(desktop && web, 'no screenshots');
    const d = await difference(game.page, desktop.house, web.shop);
    console.log('  house against supermarket: ' + JSON.stringify(d));
    expect(!(d.mean < 1.5 && d.off < 0.01), 'the house passed for the supermarket: ' + JSON.stringify(d));
  });
}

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
      await playFirstRun(game);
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
      const { before } = await buyOne(game);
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
    game = await saveChecks(browser, site.url, game);
    await screenshotChecks(browser, site.url, game);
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
