// The browser build's preference folder lives in memory and is copied to the browser's own storage
// (IndexedDB) only when asked; nothing of this exists in the desktop build.
#pragma once

// Asks the page to copy the preference folder to the browser's storage now. The copy finishes in
// the background; a request made while one runs is made again after it.
void keepInBrowser();
