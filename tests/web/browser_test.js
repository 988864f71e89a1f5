// The browser build in Debian's headless Chromium: the page loads without an error, the first frame
// shows the title, the remastered pack made back from its transport form is the desktop's byte for
// byte, sound runs after the first key, Return starts a game, a name typed after the game
// reaches the hall of fame and is still there after a reload, and the run's replay is proven by the
// native game (as the score server proves it); the picture fills the canvas at any device pixel
// ratio; on a phone-sized page the canvas fits either way up with nothing to scroll; after a first
// visit the page starts again with the server stopped; a phone's finger starts a game, steers, fires,
// enters a name on the letter row and on the phone's keyboard and watches a hall-of-fame run, with
// no mouse event on top; with TOUCH: BUTTONS the steering finger does not fire and the FIRE area
// does; ?watch= plays a run of the score server (the Linux demo run) and proves it, and refuses
// other sites; a pad (a stand-in for the browser's gamepad list, which headless Chromium leaves
// empty) starts a game and steers. Prints what it measured: bytes sent, time to the first frame,
// frames per second on the title and in play, and in play with the CPU throttled four times.
// Usage: node browser_test.js SITE_FOLDER [SCREENSHOT_FOLDER]   (playwright-core on NODE_PATH; the native
// build folder in MAGPIE_NATIVE_BUILD, build/ beside the site's build folder by default)
'use strict';
const {spawnSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const crypto = require('crypto');
const {chromium} = require('playwright-core');
const {serve} = require('./serve.js');

const site = path.resolve(process.argv[2]);
const shots = path.resolve(process.argv[3] || path.join(site, '..', 'browser-test'));
// The native build: its game proves replays as the score server does, and its demo run is a Linux one.
const nativeBuild = path.resolve(process.env.MAGPIE_NATIVE_BUILD || path.join(site, '..', '..', 'build'));
const prefsFile = '/libsdl/Void Magpie/Void Magpie/arcade.txt';
const flags = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

function check(ok, what) {
  if (!ok) throw new Error(what);
  console.log(`ok - ${what}`);
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Looks at a screenshot of the canvas inside the page, where images decode for free: the share of
// lit pixels, or how many screen pixels in a rectangle (in the game's 512 x 384 logical pixels)
// are near a colour.
async function look(page, png, question) {
  return page.evaluate(async ({data, question}) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const scale = image.width / 512;
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    if (question.lit) {
      let lit = 0;
      for (let i = 0; i < pixels.length; i += 4) if (Math.max(pixels[i], pixels[i + 1], pixels[i + 2]) > 24) lit++;
      return lit / (pixels.length / 4);
    }
    if (question.litIn) {
      const [x, y, w, h] = question.litIn.map((v) => Math.round(v * scale));
      let lit = 0;
      for (let row = y; row < y + h; row++) {
        for (let column = x; column < x + w; column++) {
          const i = (row * image.width + column) * 4;
          if (Math.max(pixels[i], pixels[i + 1], pixels[i + 2]) > 24) lit++;
        }
      }
      return lit / (w * h);
    }
    const [r, g, b] = question.colour, [x, y, w, h] = question.rect;
    let seen = 0;
    for (let row = Math.round(y * scale); row < Math.round((y + h) * scale); row++) {
      for (let column = Math.round(x * scale); column < Math.round((x + w) * scale); column++) {
        const i = (row * image.width + column) * 4;
        if (Math.abs(pixels[i] - r) < 24 && Math.abs(pixels[i + 1] - g) < 24 && Math.abs(pixels[i + 2] - b) < 24) seen++;
      }
    }
    return seen;
  }, {data: png.toString('base64'), question});
}

async function shot(page, name) {
  const png = await page.locator('#canvas').screenshot();
  fs.writeFileSync(path.join(shots, name + '.png'), png);
  return png;
}

// Frames the page gets per second: the game draws once in each.
function framesPerSecond(page, ms) {
  return page.evaluate((ms) => new Promise((done) => {
    let frames = 0, first = 0;
    const count = (time) => {
      if (!first) first = time;
      else frames++;
      if (time - first < ms) requestAnimationFrame(count);
      else done(frames * 1000 / (time - first));
    };
    requestAnimationFrame(count);
  }), ms);
}

async function open(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.magpieFirstFrame !== undefined, null, {timeout: 20000});
  return page.evaluate(() => window.magpieFirstFrame);
}

// The name-entry box: its "enter to save" line, in its own lavender, under the name.
const naming = {colour: [173, 174, 231], rect: [180, 203, 150, 14]};

async function playToNameEntry(page) {
  for (let i = 0; i < 14; i++) {
    await page.keyboard.press('Space');
    await sleep(250);
  }
  // Three ships are lost within a minute or two, whatever the seed; a few shots now and then score.
  const deadline = Date.now() + 240000;
  for (let next = Date.now() + 8000; Date.now() < deadline; await sleep(500)) {
    if (await look(page, await page.locator('#canvas').screenshot(), naming) >= 200) return true;
    if (Date.now() >= next) {
      for (let i = 0; i < 3; i++) await page.keyboard.press('Space', {delay: 50});
      next = Date.now() + 8000;
    }
  }
  return false;
}

// The renderer the address asks for is the one SDL is told to use, and either draws the title.
const renderers = [
  {query: '?renderer=software', driver: 'software'},
  {query: '?renderer=accelerated', driver: ''}, // SDL's default: WebGL
];

async function checkRenderers(context, url) {
  for (const {query, driver} of renderers) {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    await open(page, url + query);
    const told = await page.evaluate(() => Module.renderDriver);
    const lit = await look(page, await page.locator('#canvas').screenshot(), {lit: true});
    check(told === driver && lit > 0.05 && errors.length === 0, `${query} draws the title with the driver "${told || 'default'}"`);
    await page.close();
  }
}

// Browsers without what the game needs: the page says so plainly, and without WebGL still plays.
const lacking = [
  {what: 'WebAssembly', init: () => { delete window.WebAssembly; }, notice: /needs WebAssembly/, plays: false},
  {what: 'WebGL', notice: /no WebGL/, plays: true, init: () => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, options) {
      return /webgl/.test(kind) ? null : getContext.call(this, kind, options);
    };
  }},
];

async function checkLacking(context, url) {
  for (const {what, init, notice, plays} of lacking) {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    await page.addInitScript(init);
    await page.goto(url);
    if (plays) await page.waitForFunction(() => window.magpieFirstFrame !== undefined, null, {timeout: 20000});
    const said = await page.textContent('#notice');
    const lit = plays ? await look(page, await page.locator('#canvas').screenshot(), {lit: true}) : 0;
    check(notice.test(said) && errors.length === 0 && (!plays || lit > 0.05),
      `without ${what} the page says "${said}"` + (plays ? ' and shows the title' : ''));
    await page.close();
  }
}

// The picture reaches the canvas's far corner: a game drawing into part of its canvas leaves the
// right and bottom black. Shares of lit pixels in the top-left and bottom-right eighths.
async function corners(page) {
  const png = await page.locator('#canvas').screenshot({scale: 'css'});
  return [await look(page, png, {litIn: [0, 0, 128, 96]}), await look(page, png, {litIn: [384, 288, 128, 96]})];
}

const ratios = [1, 1.25, 1.5, 2, 3];

async function checkRatios(browser, url) {
  for (const ratio of ratios) {
    const context = await browser.newContext({viewport: {width: 1280, height: 900}, deviceScaleFactor: ratio});
    const page = await context.newPage();
    await open(page, url);
    await sleep(300);
    const [topLeft, bottomRight] = await corners(page);
    if (ratio === 2) fs.writeFileSync(path.join(shots, 'web-ratio-2.png'), await page.screenshot());
    check(topLeft > 0.05 && bottomRight > 0.05,
      `at device pixel ratio ${ratio} the title fills the canvas (lit ${topLeft.toFixed(2)} top left, ${bottomRight.toFixed(2)} bottom right)`);
    await context.close();
  }
}

// Where the canvas stands in the page, and whether the page could scroll at all.
function placement(page) {
  return page.evaluate(() => {
    const box = document.getElementById('canvas').getBoundingClientRect();
    const root = document.scrollingElement;
    return {left: box.left, top: box.top, right: box.right, bottom: box.bottom, width: box.width, height: box.height,
      viewWidth: innerWidth, viewHeight: innerHeight, scrolls: root.scrollWidth > innerWidth || root.scrollHeight > innerHeight};
  });
}

const phone = {width: 412, height: 915};

async function checkPhone(browser, url) {
  const context = await browser.newContext({viewport: phone, isMobile: true, hasTouch: true, deviceScaleFactor: 2.625});
  const page = await context.newPage();
  await open(page, url);
  for (const [name, size] of [['portrait', phone], ['landscape', {width: phone.height, height: phone.width}]]) {
    await page.setViewportSize(size);
    await sleep(500);
    const at = await placement(page);
    fs.writeFileSync(path.join(shots, `web-phone-${name}.png`), await page.screenshot());
    const [topLeft, bottomRight] = await corners(page);
    const inside = at.left >= 0 && at.top >= 0 && at.right <= at.viewWidth + 0.5 && at.bottom <= at.viewHeight + 0.5;
    // The largest 4:3 that fits: as wide as the page or as tall as what the page leaves it.
    const large = at.width >= 0.97 * at.viewWidth || at.height >= 0.85 * at.viewHeight;
    check(inside && large && !at.scrolls && Math.abs(at.width * 3 - at.height * 4) < 4 && bottomRight > 0.05 && topLeft > 0.05,
      `on a phone held ${name} the ${at.width} x ${at.height} canvas fits the ${at.viewWidth} x ${at.viewHeight} page with nothing to scroll, filled`);
  }
  await context.close();
}

// Scenes as the game numbers them.
const Scene = {title: 0, hall: 1, play: 7, nameEntry: 11};
const replayFile = '/libsdl/Void Magpie/Void Magpie/last-run.vmr';

// Fingers on the canvas at the game's logical pixels, through DevTools' touch input: each of
// points is [x, y] and gets the id of its place in the list; touchEnd lifts them all.
async function fingers(page, cdp, type, points) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height};
  });
  const touchPoints = type === 'touchEnd' ? [] : points.map(([x, y], i) =>
    ({x: box.left + (x + 0.5) * box.width / 512, y: box.top + (y + 0.5) * box.height / 384, id: i + 1}));
  await cdp.send('Input.dispatchTouchEvent', {type, touchPoints});
}

const fingerAt = (page, cdp, type, x, y) => fingers(page, cdp, type, [[x, y]]);

async function tapAt(page, cdp, x, y) {
  await fingerAt(page, cdp, 'touchStart', x, y);
  await sleep(60);
  await fingerAt(page, cdp, 'touchEnd', x, y);
  await sleep(120);
}

const sceneIs = (page, scene, timeout) =>
  page.waitForFunction((scene) => Module._magpieScene() === scene, scene, {timeout});

// A name finished: the hall of fame shows, and the page has copied the save to IndexedDB, so a
// reload finds it.
async function savedToHall(page) {
  await sceneIs(page, Scene.hall, 10000);
  await page.waitForFunction(() => Module.preferencesStored > 0 && !Module.preferencesBusy(), null, {timeout: 10000});
}

// A phone player's game, by finger alone: a tap on NEW GAME starts it, a finger drawn across the
// field takes the ship to its x and, held, fires; the ship left where it is loses its three lives,
// and the name tapped on the letter row is in the hall of fame after a reload.
async function checkTouchPlay(browser, url) {
  const context = await browser.newContext({viewport: {width: phone.height, height: phone.width}, isMobile: true,
    hasTouch: true, deviceScaleFactor: 2.625});
  const page = await context.newPage();
  await page.addInitScript(() => {
    window.mouseEvents = 0;
    for (const name of ['mousedown', 'mouseup', 'click']) window.addEventListener(name, () => window.mouseEvents++, true);
  });
  const cdp = await context.newCDPSession(page);
  await open(page, url);
  await tapAt(page, cdp, 256, 213 + 9); // NEW GAME
  await sceneIs(page, Scene.play, 15000);
  check(true, 'a tap on NEW GAME starts a game');

  await fingerAt(page, cdp, 'touchStart', 100, 250);
  for (let x = 100; x <= 400; x += 30) {
    await fingerAt(page, cdp, 'touchMove', x, 250);
    await sleep(40);
  }
  // A shot heats the laser; the heat cools between shots and a lost ship resets it, so the most seen
  // while holding tells. The ship's speed is the game's, so it takes a moment to get there.
  let shipX = 0, heat = 0;
  for (let i = 0; i < 100 && (Math.abs(shipX - 400) > 8 || heat === 0); i++) {
    await sleep(100);
    const [x, h] = await page.evaluate(() => [Module._magpieShipX(), Module._magpieHeat()]);
    if (Math.abs(x - 400) < Math.abs(shipX - 400)) shipX = x;
    heat = Math.max(heat, h);
  }
  fs.writeFileSync(path.join(shots, 'web-phone-touch-play.png'), await page.screenshot());
  check(Math.abs(shipX - 400) <= 8 && heat > 0, `a finger drawn to x 400 takes the ship to ${shipX} and, held, fires (heat up to ${heat})`);

  // Held still, the finger fires on until the ships are lost.
  await page.waitForFunction((scene) => Module._magpieScene() === scene, Scene.nameEntry, {timeout: 240000, polling: 500});
  await fingerAt(page, cdp, 'touchEnd', 400, 250);
  await sleep(800); // past the guard against a player's fire as the game ends
  for (let i = 0; i < 16; i++) await tapAt(page, cdp, 256, 190); // the name line erases
  // The first tap brought the phone's keyboard up: its field has the focus.
  const field = await page.evaluate(() => document.activeElement && document.activeElement.id);
  for (const step of [2, -2, 1]) await tapAt(page, cdp, 256 + 20 * step, 240); // C, A, B
  // On the phone's keyboard: three letters, one erased again.
  await page.keyboard.insertText('x9q');
  await page.keyboard.press('Backspace');
  await sleep(200);
  fs.writeFileSync(path.join(shots, 'web-phone-name-entry.png'), await page.screenshot());
  await tapAt(page, cdp, 256, 212); // the save line
  await savedToHall(page);
  const mouseEvents = await page.evaluate(() => window.mouseEvents);
  await open(page, url);
  const kept = await page.evaluate((file) => Module.FS.readFile(file, {encoding: 'utf8'}), prefsFile);
  check(field === 'typing' && /^[1-9][0-9]* [0-9]+ CABX9$/m.test(kept),
    'a tap on name entry brings the phone keyboard up, and the name tapped on the letter row and typed there survives a reload');
  check(mouseEvents === 0, `the fingers made no mouse event (${mouseEvents})`);

  // The hall of fame by finger: its first row, the run just played, is watched on a tap.
  await tapAt(page, cdp, 256, 213 + 2 * 23 + 9); // HIGH SCORES
  await sceneIs(page, Scene.hall, 5000);
  const before = await page.evaluate(() => Module._magpieWatching());
  await tapAt(page, cdp, 200, 138);
  await page.waitForFunction(() => Module._magpieWatching() === 1, null, {timeout: 5000});
  check(before === 0, 'a tap on a hall-of-fame row watches its run');
  await context.close();
}

// TOUCH: BUTTONS: the steering finger only steers, and a second finger on the drawn FIRE area fires
// while the ship stays where the first one took it.
async function checkTouchButtons(browser, url) {
  const context = await browser.newContext({viewport: {width: phone.height, height: phone.width}, isMobile: true,
    hasTouch: true, deviceScaleFactor: 2.625});
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await open(page, url);
  await page.evaluate((folder) => new Promise((done) => {
    Module.FS.writeFile(folder + '/options.txt', 'VMOPTIONS 1\ntouch buttons\n');
    Module.FS.syncfs(false, done);
  }), path.dirname(prefsFile));
  await open(page, url);
  await tapAt(page, cdp, 256, 213 + 9); // NEW GAME
  await sceneIs(page, Scene.play, 15000);
  await fingers(page, cdp, 'touchStart', [[100, 200]]);
  for (let x = 100; x <= 300; x += 25) {
    await fingers(page, cdp, 'touchMove', [[x, 200]]);
    await sleep(40);
  }
  let shipX = 0, steeringHeat = 0;
  for (let i = 0; i < 30; i++) {
    await sleep(100);
    const [x, h] = await page.evaluate(() => [Module._magpieShipX(), Module._magpieHeat()]);
    // A ship lost meanwhile comes back in the middle: the nearest it came to the finger counts.
    if (Math.abs(x - 300) < Math.abs(shipX - 300)) shipX = x;
    steeringHeat = Math.max(steeringHeat, h);
  }
  // A second finger on FIRE. A press while the ship is lost fires nothing, and the finger held on
  // does not fire again when the ship comes back, so a press that fired nothing is made again.
  let firingHeat = 0, firingX = shipX;
  for (let press = 0; press < 4 && firingHeat === 0; press++) {
    if (press > 0) {
      await fingers(page, cdp, 'touchEnd', []);
      await fingers(page, cdp, 'touchStart', [[300, 200]]);
      await sleep(500);
    }
    await fingers(page, cdp, 'touchStart', [[300, 200], [468, 284]]);
    for (let i = 0; i < 20 && firingHeat === 0; i++) {
      await sleep(100);
      const [x, h] = await page.evaluate(() => [Module._magpieShipX(), Module._magpieHeat()]);
      firingX = x;
      firingHeat = Math.max(firingHeat, h);
    }
  }
  fs.writeFileSync(path.join(shots, 'web-phone-touch-buttons.png'), await page.screenshot());
  await fingers(page, cdp, 'touchEnd', []);
  check(Math.abs(shipX - 300) <= 8 && steeringHeat === 0,
    `with TOUCH: BUTTONS a finger takes the ship to ${shipX} without firing (heat ${steeringHeat})`);
  // A ship lost meanwhile comes back in the middle, so only a ship taken to the FIRE finger would tell.
  check(firingHeat > 0 && Math.abs(firingX - 468) > 60,
    `a second finger on the FIRE area fires (heat ${firingHeat}) and does not steer (the ship is at ${firingX})`);
  await context.close();
}

// A standard-mapping pad in the browser's gamepad list, whose buttons the test presses.
function padStandIn() {
  const buttons = Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0}));
  const pad = {id: 'Stand-in pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard',
    timestamp: 1, axes: [0, 0, 0, 0], buttons, vibrationActuator: null};
  navigator.getGamepads = () => [pad, null, null, null];
  window.pressPad = (button, down) => {
    buttons[button].pressed = buttons[button].touched = down;
    buttons[button].value = down ? 1 : 0;
    pad.timestamp++;
  };
}

async function pressPad(page, button, ms) {
  await page.evaluate((button) => window.pressPad(button, true), button);
  await sleep(ms);
  await page.evaluate((button) => window.pressPad(button, false), button);
}

async function checkPad(browser, url) {
  const context = await browser.newContext({viewport: {width: 1280, height: 900}});
  const page = await context.newPage();
  await page.addInitScript(padStandIn);
  await open(page, url);
  await pressPad(page, 0, 150); // A on NEW GAME
  await sceneIs(page, Scene.play, 15000);
  const before = await page.evaluate(() => Module._magpieShipX());
  await pressPad(page, 15, 1200); // the D-pad's right
  const after = await page.evaluate(() => Module._magpieShipX());
  check(after > before + 40, `a pad's A starts a game and its D-pad steers the ship from ${before} to ${after}`);
  await context.close();
}

// Frames per second in play with the CPU throttled four times, as a mid-range phone would run it.
async function throttledRate(browser, url) {
  const context = await browser.newContext({viewport: {width: 1280, height: 900}});
  const page = await context.newPage();
  await open(page, url);
  await page.keyboard.press('Enter');
  await sceneIs(page, Scene.play, 15000);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
  await sleep(500);
  const rate = await framesPerSecond(page, 4000);
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
  await context.close();
  return rate;
}

// The native game's verdict on a replay file, as the score server would give it.
function nativeVerdict(file) {
  const run = spawnSync(path.join(nativeBuild, 'void-magpie'), ['--verify-replay', file], {encoding: 'utf8'});
  return {proven: run.status === 0, line: (run.stdout + run.stderr).trim()};
}

// The page's own game proves the replay file at file in its file system: its verdict line, from the
// page's console, and whether it proved it.
async function browserVerdict(page, file) {
  const lines = [];
  const listen = (message) => lines.push(message.text());
  page.on('console', listen);
  const status = await page.evaluate((file) => Module.ccall('magpieVerify', 'number', ['string'], [file]), file);
  await sleep(100);
  page.off('console', listen);
  return {proven: status === 0, line: lines.filter((line) => /roven: /.test(line)).join(' ')};
}

// The run the page's game just recorded, proven by the native game as the score server proves it,
// with the same verdict as the page's own.
async function checkBrowserRunProven(page) {
  const bytes = await page.evaluate((file) => Array.from(Module.FS.readFile(file)), replayFile);
  const file = path.join(shots, 'browser-run.vmr');
  fs.writeFileSync(file, Buffer.from(bytes));
  const linux = nativeVerdict(file), browser = await browserVerdict(page, replayFile);
  check(linux.proven && browser.proven && linux.line === browser.line,
    `the run recorded in the browser is proven on Linux: ${linux.line}`);
}

// ?watch= on the page: the score server's Watch link and a bare run id play the run (here the
// Linux demo run, from a stand-in of the server's replay route), which the page's game then proves
// with the native verdict; a missing run or an address on another site leaves the title and says so,
// and nothing is asked of another site.
const runId = '0123456789abcdef01234567';

async function checkWatch(browser) {
  const demo = path.join(nativeBuild, 'demo.vmr');
  const linux = nativeVerdict(demo);
  const server = await new Promise((ready) => serve(site, 0, ready, {replays: {[runId]: demo}}));
  const port = server.address().port, origin = `http://127.0.0.1:${port}`;
  const cases = [
    {what: "the score server's Watch link", query: `/index.html?watch=/api/runs/${runId}/replay`, watches: true},
    {what: 'a run id', query: `/?watch=${runId}`, watches: true},
    {what: 'an unknown run', query: '/?watch=fedcba9876543210fedcba98', notice: /not found \(404\)/},
    {what: 'a replay on another site', query: '/?watch=' + encodeURIComponent(`http://localhost:${port}/api/runs/${runId}/replay`),
      notice: /another site/},
  ];
  try {
    for (const {what, query, watches, notice} of cases) {
      const context = await browser.newContext({viewport: {width: 1280, height: 900}});
      const page = await context.newPage();
      const errors = [], elsewhere = [];
      page.on('pageerror', (error) => errors.push(String(error)));
      page.on('request', (request) => { if (!request.url().startsWith(origin)) elsewhere.push(request.url()); });
      await open(page, origin + query);
      if (watches) {
        await page.waitForFunction(() => Module._magpieWatching() === 1, null, {timeout: 5000});
        await sleep(1500);
        fs.writeFileSync(path.join(shots, 'web-watch.png'), await page.screenshot());
        const proof = await browserVerdict(page, '/watch.vmr');
        check(linux.proven && proof.proven && proof.line === linux.line && errors.length === 0,
          `${what} plays the Linux demo run, proven in the browser: ${proof.line}`);
      } else {
        const said = await page.textContent('#notice');
        const state = await page.evaluate(() => [Module._magpieWatching(), Module._magpieScene()]);
        check(notice.test(said) && state[0] === 0 && state[1] === Scene.title && elsewhere.length === 0 && errors.length === 0,
          `${what} is not watched: the title shows and the page says "${said}"`);
      }
      await context.close();
    }
  } finally {
    server.close();
  }
}

// A first visit leaves the service worker holding the game; with the server gone, a reload starts it.
async function checkOffline(browser) {
  const server = await new Promise((ready) => serve(site, 0, ready));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const context = await browser.newContext({viewport: {width: 1280, height: 900}});
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  try {
    await open(page, url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, {timeout: 20000});
    await new Promise((closed) => {
      server.close(closed);
      server.closeAllConnections();
    });
    const unreachable = await page.evaluate(() => fetch('/not-kept-' + Date.now()).then(() => false, () => true));
    await open(page, url);
    const lit = await look(page, await page.locator('#canvas').screenshot(), {lit: true});
    check(unreachable && lit > 0.05 && errors.length === 0, 'with the server stopped after a first visit, a reload starts the game');
  } finally {
    await context.close();
    server.close();
  }
}

// The page downloads the remastered pack's transport form and makes the pack back from it: the game
// there must read the desktop's bytes exactly.
async function checkPackRestored(page) {
  const inPage = await page.evaluate(async () => {
    const digest = await crypto.subtle.digest('SHA-256', Module.FS.readFile('/cartoon.dat.gz'));
    return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, '0')).join('');
  });
  const pack = zlib.gunzipSync(fs.readFileSync(path.join(nativeBuild, 'cartoon.dat.gz')));
  check(inPage === crypto.createHash('sha256').update(pack).digest('hex'),
    'the page makes the remastered pack back byte for byte as the desktop has it');
}

async function main() {
  fs.mkdirSync(shots, {recursive: true});
  const server = await new Promise((ready) => serve(site, 0, ready));
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'magpie-chromium-'));
  const executablePath = process.env.MAGPIE_CHROMIUM || '/usr/bin/chromium';
  let browser = null;
  const context = await chromium.launchPersistentContext(profile, {
    executablePath,
    headless: true, args: flags, viewport: {width: 1280, height: 900},
  });
  const errors = [];
  let bytes = 0;
  const page = context.pages()[0] || await context.newPage();
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('response', async (response) => {
    if (response.status() >= 400) errors.push(`${response.status()} for ${response.url()}`);
    const sizes = await response.request().sizes().catch(() => null);
    if (sizes) bytes += sizes.responseBodySize + sizes.responseHeadersSize;
  });
  try {
    const firstFrame = await open(page, url);
    const title = await shot(page, 'web-1-title');
    const width = await page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().width);
    check(await look(page, title, {lit: true}) > 0.05 && width % 512 === 0, `the first frame shows the title, ${width} pixels wide`);
    await checkPackRestored(page);
    const titleRate = await framesPerSecond(page, 3000);
    const firstVisit = bytes;

    await page.keyboard.press('Enter');
    await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext &&
      Module.SDL2.audioContext.state === 'running', null, {timeout: 5000});
    check(true, 'the audio context runs after the first key');
    await sleep(5500);
    const play = await shot(page, 'web-2-play');
    // The play screen has the HUD's gun status along the bottom; the title has its menu there.
    check(await look(page, play, {lit: true}) > 0.01 && !title.equals(play), 'Return starts a game and the play screen shows');
    const playRate = await framesPerSecond(page, 3000);

    console.log(`measured: first visit ${(firstVisit / 1e6).toFixed(2)} MB sent, first frame at ` +
      `${(firstFrame / 1000).toFixed(2)} s, ${titleRate.toFixed(1)} fps on the title, ${playRate.toFixed(1)} fps in play`);
    const ended = await playToNameEntry(page);
    if (!ended) await shot(page, 'web-3-no-name-entry');
    check(ended, 'the game ends in the name-entry screen');
    await shot(page, 'web-3-name-entry');
    for (let i = 0; i < 16; i++) await page.keyboard.press('Backspace');
    await page.keyboard.type('web pilot', {delay: 100});
    await page.keyboard.press('Enter');
    await savedToHall(page);
    await shot(page, 'web-4-hall');

    await open(page, url);
    const kept = await page.evaluate((file) => Module.FS.readFile(file, {encoding: 'utf8'}), prefsFile);
    check(/^[1-9][0-9]* [0-9]+ WEB_PILOT$/m.test(kept), 'the hall-of-fame name survives a reload');
    await checkBrowserRunProven(page);
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await sleep(1000);
    await shot(page, 'web-5-hall-after-reload');
    check(errors.length === 0, 'no page error: ' + (errors.join('; ') || 'none'));
    await checkRenderers(context, url);
    await checkLacking(context, url);
    browser = await chromium.launch({executablePath, headless: true, args: flags});
    await checkRatios(browser, url);
    await checkPhone(browser, url);
    await checkTouchPlay(browser, url);
    await checkTouchButtons(browser, url);
    await checkWatch(browser);
    await checkPad(browser, url);
    console.log(`measured: ${(await throttledRate(browser, url)).toFixed(1)} fps in play with the CPU throttled four times`);
    await checkOffline(browser);
  } finally {
    if (browser) await browser.close();
    await context.close();
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

main().catch((error) => {
  console.error(`not ok - ${error.message}`);
  process.exit(1);
});
