// A folder of the preferences self-test's own, so that it never touches a real "arcade.txt".
#pragma once

// Makes a new folder inside parent (with or without a trailing separator) and gives its path ending in a
// separator, to release with removeScratchFolder; none, said on the standard error, when it cannot.
char* makeScratchFolder(const char* parent);
// Deletes the files the self-test may leave in the folder and the folder itself, and releases the path;
// anything else found there is left alone with the folder. Accepts none.
void removeScratchFolder(char* folder);
