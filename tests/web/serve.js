// Serves a folder on 127.0.0.1 the way a static host would: the right types (WebAssembly compiles
// while it downloads only as application/wasm), gzip for whoever accepts it, nothing cached stale: a
// browser asks again each time, and a file it already holds is answered with 304 by its tag.
// Usage: node serve.js FOLDER [PORT]; port 0 picks a free one. Prints the address when it listens.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
};

function pack(file, info) {
  return [info.mtimeMs, zlib.gzipSync(fs.readFileSync(file), {level: 9})];
}

// extra: optional {replays: {id: file}}, a stand-in for the score server's GET /api/runs/{id}/replay
// in the tests; and counts the bytes it sends, in server.sent (bodies, by address).
function serve(root, port, ready, extra = {}) {
  // Compressed ahead, as a static host's gzip_static would have it, so no first visit waits for it.
  const packed = new Map(); // path -> [modified time, gzip body]
  for (const name of fs.readdirSync(root)) {
    const file = path.join(root, name);
    const info = fs.statSync(file);
    if (info.isFile()) packed.set(file, pack(file, info));
  }
  const sent = new Map();
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const run = /^\/api\/runs\/([^/]+)\/replay$/.exec(name);
    if (run && extra.replays) {
      const file = extra.replays[run[1]];
      if (!file) response.writeHead(404, {'Content-Type': 'application/json'}).end('{"reason":"no such run"}');
      else response.writeHead(200, {'Content-Type': 'application/octet-stream'}).end(fs.readFileSync(file));
      return;
    }
    const file = path.join(root, path.normalize(name.endsWith('/') ? name + 'index.html' : name));
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.stat(file, (error, info) => {
      if (error || !info.isFile()) {
        response.writeHead(404, {'Content-Type': 'text/plain'}).end('Not found\n');
        return;
      }
      const tag = `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}"`;
      if (request.headers['if-none-match'] === tag) {
        response.writeHead(304, {'ETag': tag, 'Cache-Control': 'no-cache'}).end();
        return;
      }
      const headers = {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        'ETag': tag,
        'X-Content-Type-Options': 'nosniff',
        'Vary': 'Accept-Encoding',
      };
      const send = (body) => {
        headers['Content-Length'] = body.length;
        if (request.method !== 'HEAD') sent.set(name, (sent.get(name) || 0) + body.length);
        response.writeHead(200, headers);
        response.end(request.method === 'HEAD' ? undefined : body);
      };
      if (!/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        send(fs.readFileSync(file));
        return;
      }
      headers['Content-Encoding'] = 'gzip';
      let known = packed.get(file);
      if (!known || known[0] !== info.mtimeMs) packed.set(file, known = pack(file, info));
      send(known[1]);
    });
  });
  server.sent = sent;
  server.listen(port, '127.0.0.1', () => ready(server));
  return server;
}

if (require.main === module) {
  const root = path.resolve(process.argv[2] || '.');
  serve(root, Number(process.argv[3] || 8060), (server) => {
    console.log(`Serving ${root} on http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
  });
}
module.exports = {serve};
