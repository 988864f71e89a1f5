// Making a change to the preference folder outlast this run. On a disk it already does; in a page
// the folder lives in memory and only a copy to the browser's own storage (IndexedDB) keeps it.
#pragma once

// Called after each file replaced in the folder. In a page it asks for the copy, which finishes in
// the background; a request made while one runs is made again after it.
void keepFolder();
