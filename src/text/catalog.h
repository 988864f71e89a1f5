// The message catalog in six languages, and the names of keys.
#pragma once
#include <cstdint>

enum {
    LanguageEnglish = 1,
    LanguageFrench = 2,
    LanguageSpanish = 3,
    LanguageGerman = 4,
    LanguagePortuguese = 5,
    LanguageItalian = 6,
    LanguageCount = 6,
};

// Rows of the catalog, top to bottom.
enum Message : int32_t {
    MsgNewGame,
    MsgPreferences,
    MsgHighScores,
    MsgHowToPlay,
    MsgQuit,
    MsgRelease,
    MsgTitleHint,
    MsgHallHeading,
    MsgHallOfFame,
    MsgGoBack,
    MsgPrefsHeading,
    MsgShipModel,
    MsgSoundEffects,
    MsgOn,
    MsgOff,
    MsgScreen,
    MsgGrayscale,
    MsgColor,
    MsgShipControl,
    MsgMouse,
    MsgKeyboard,
    MsgLeft,
    MsgRight,
    MsgFire,
    MsgPressAKey,
    MsgLanguage,
    MsgSystem,
    MsgClearHighScores,
    MsgConfirm,
    MsgAboutGame,
    MsgBack,
    MsgPrefsHint,
    MsgHelpMouse,
    MsgHelpKeys,
    MsgHelpPause,
    MsgHelpSkip,
    MsgHelpShots,
    MsgHelpCooling,
    MsgHelpExtraShip,
    MsgOriginalBy,
    MsgCredits,
    MsgHyperspaceJump,
    MsgScore,
    MsgWave,
    MsgLives,
    MsgLaserHeat,
    MsgOverheated,
    MsgPrepareForWave,
    MsgExtraShipGranted,
    MsgPaused,
    MsgGameOver,
    MsgEnterYourName,
    MsgEnterToSave,
    MsgAnonymous,
    MsgKeySpace,
    MsgKeyEnter,
    MsgKeyUp,
    MsgKeyDown,
    MsgKeyBackspace,
    MsgReplay,
    MsgReplayKeys,
    MsgLastRun,
    MsgHallPick,
    MessageRows,
};

// Catalog text of a row; a language outside 1..6 gives English.
const char* message(int32_t language, int32_t row);
// Native name of language 1..6; "" for any other number.
const char* languageName(int32_t language);
// Display name of the key with that scancode, for the key-binding rows. Eight keys have catalog
// names; any other is the platform's name, which lasts only until the next call.
const char* keyName(int32_t language, int32_t scancode);
