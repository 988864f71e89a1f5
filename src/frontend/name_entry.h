// Leaving the game-over screen and typing a name for the hall of fame.
#pragma once
#include <cstdint>

enum { NameCodepoints = 16 }; // most code points a typed name holds

// True when a finished run of that score earns a place in the hall of fame.
bool qualifies(int32_t score);
// The place, 1..10, a finished run of that score takes in the hall of fame: after the entries that
// scored at least as much. 0 when it earns none.
int32_t rankReached(int32_t score);
// Leaves the game-over screen: to name entry when the score qualifies, else to the hall of fame.
void completeRun();
// Appends typed text to name (a 65-byte buffer), keeping only what the hall-of-fame font can show.
void typeName(char* name, const char* typed);
// Removes the last code point of name, if any.
void eraseLast(char* name);
// Ticks at the start of name entry in which a fire press types nothing: half a second.
enum { NameGuardTicks = 30 };
// The fire key went down on the name-entry screen (repeat: held down). A player still firing as the
// game ends must not type: the text of a fire key held since the game, or pressed in the first half
// second, is dropped.
void nameFireKey(bool repeat);
// Text typed on the name-entry screen, unless the key that made it was a dropped fire press.
void nameText(const char* typed);
// Name entry's answer to a press: the directions pick a letter of the row under the name, a pad's A
// adds it (but not in the first half second), Backspace or B erases the last one, Return, Escape or
// Start stores the name.
void nameAction(uint32_t actions);
// A click on the ENTER TO SAVE line stores the name.
void nameClick(int32_t y);
// Return, Escape, keypad Enter, the fire key or a click leave the game-over screen as completeRun does.
void gameOverAction(uint32_t actions);
// The game is closing: a run that has earned its place in the hall, on the game-over or name-entry
// screen, is stored as finishName does, under the name typed so far.
void keepScoreAtQuit();
// Stores the run under the typed name (or the anonymous one), saves, and shows the hall of fame.
void finishName();
// The name a run goes under: the one typed last, or the anonymous one.
const char* runName();
