// Every plain option of options.txt, declared once. PlayOptions' fields, their defaults, the file's
// lines and the rows of the OPTIONS screen all come from this list, in its order: the order of the
// file's lines and of the screen's rows.
//
// SHOWN(type, member, name, key, low, high, words, initial, label, look) is an option with a row:
//   type member  PlayOptions' field; bool for a switch, written 0 or 1
//   name         OptionField's Field<name>, and the row Options<name> of the OPTIONS screen
//   key          the line's key in the file
//   low, high    the values the line takes; as a number, or as the index of its word in words (a
//                list in persist/options.cpp), nullptr for none
//   initial      a new player's value
//   label        the row's label, the catalog's Msg<label>
//   look         how the row shows the value and a choice changes it, the OPTIONS screen's Look<look>
// KEPT(type, member, name, key, low, high, words, initial) is one the game keeps with no row.
//
// After these lines the file has lines of other kinds, which persist/options.cpp writes itself: the
// score server's address, a text, then the key-* and pad-* bindings, which the CONTROLS page shows.
// A new option stands where its row should: the file's reader takes the lines in any order.
#pragma once

#define PLAY_OPTIONS(SHOWN, KEPT) \
    SHOWN(int32_t, musicVolume,   Music,        "music",        0, VolumeSteps,   nullptr,      VolumeSteps,  MusicVolume,   Level)  \
    SHOWN(int32_t, effectsVolume, Effects,      "effects",      0, VolumeSteps,   nullptr,      VolumeSteps,  EffectsVolume, Level)  \
    /* full screen at start; --fullscreen and --windowed leave it */                                                                  \
    SHOWN(bool,    fullscreen,    Fullscreen,   "fullscreen",   0, 1,             nullptr,      false,        FullScreen,    Screen) \
    /* Scaling; ScalingByArt, out of the line's range, is written as no line */                                                       \
    SHOWN(int32_t, scaling,       Scaling,      "scaling",      0, 1,             scalingWords, ScalingByArt, Scaling,       Fill)   \
    /* a pad that can rumble does on the ship's loss and on an extra ship */                                                          \
    SHOWN(bool,    rumble,        Rumble,       "rumble",       0, 1,             nullptr,      true,         Rumble,        YesNo)  \
    /* the furthest wave a game has reached, where practice may start */                                                              \
    KEPT(int32_t,  reachedWave,   Reached,      "reached",      1, Waves,         nullptr,      1)                                    \
    /* TouchControl */                                                                                                                \
    SHOWN(int32_t, touch,         Touch,        "touch",        0, 1,             touchWords,   TouchFollow,  Touch,         Finger) \
    /* GAME SPEED: tenths taken off the 60 steps a second, 0 (100 %) .. MostSlowSteps (50 %) */                                      \
    SHOWN(int32_t, slowSteps,     Speed,        "speed",        0, MostSlowSteps, speedWords,   0,            GameSpeed,     Speed)  \
    /* AUTO FIRE: held fire fires again as soon as the laser allows */                                                                \
    SHOWN(bool,    autoFire,      AutoFire,     "autofire",     0, 1,             nullptr,      false,        AutoFire,      YesNo)  \
    /* FEWER FLASHES: no flash of the whole screen, no white peak in explosions */                                                    \
    SHOWN(bool,    fewerFlashes,  FewerFlashes, "fewerflashes", 0, 1,             nullptr,      false,        FewerFlashes,  YesNo)  \
    /* ONLINE HALL: seeds from the score server, runs sent to it, its board in the hall */                                            \
    SHOWN(bool,    online,        Online,       "online",       0, 1,             nullptr,      false,        OnlineHall,    OnOff)
