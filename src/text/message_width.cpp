#include "text/message_width.h"

#include "text/catalog.h"

int32_t maxMessageWidth(int32_t row) {
    switch (row) {
    case MsgNewGame: case MsgPreferences: case MsgHighScores: case MsgHowToPlay: case MsgQuit:
        return 180; // title-menu items
    case MsgRelease: return 120;     // the credit follows on the same line
    case MsgHallHeading: return 186; // at scale 2 inside its 372-pixel box
    case MsgPrefsHeading: case MsgCredits: case MsgOptionsHeading: case MsgControls: return 244; // headings at scale 2
    case MsgShipModel: case MsgSoundEffects: case MsgScreen: case MsgShipControl: case MsgFire: case MsgLanguage:
    case MsgClearHighScores: case MsgAboutGame: case MsgBack: case MsgMoreOptions: case MsgMusicVolume:
    case MsgEffectsVolume: case MsgFullScreen: case MsgScaling: case MsgRumble: case MsgTouch:
    case MsgOnlineHall:
    case MsgGameSpeed: case MsgAutoFire: case MsgFewerFlashes:
        return 200; // preference labels from x 100 end by the values at x 300
    case MsgOn: case MsgOff: case MsgColor: case MsgMouse: case MsgKeyboard: case MsgLeft: case MsgRight:
    case MsgSystem: case MsgConfirm: case MsgKeySpace: case MsgKeyEnter: case MsgKeyUp: case MsgKeyDown:
    case MsgKeyBackspace: case MsgSharp: case MsgFill: case MsgYes: case MsgNo: case MsgFollow: case MsgButtons:
    case MsgKeyEscape:
        return 124; // values from x 300 end inside the bar at x 424
    case MsgGrayscale: return 121;  // the GRAYSCALE value
    case MsgPressAKey: return 130;  // key prompt; the French one reaches 2 pixels past the bar
    case MsgPause: case MsgLeaveGame: case MsgPadFire: case MsgPadPause: case MsgPadLeave: case MsgPressAButton:
        return 130; // CONTROLS labels from x 100 end by the first key at x 236, where the prompts stand
    case MsgResetControls: return 200;
    case MsgOriginalBy: return 240; // the credit follows on the same line
    case MsgScore: case MsgWave: case MsgLives: return 72; // head-up display labels on one line with numbers
    case MsgLaserHeat: return 105;  // left of the heat gauge at x 126
    case MsgOverheated: return 240; // from x 252 right of the gauge
    case MsgPrepareForWave: case MsgExtraShipGranted: case MsgPaused: case MsgEnterYourName: case MsgEnterToSave:
    case MsgPadName: case MsgTouchName:
        return 366;                 // lines of the message box ("%d" stands for two digits)
    case MsgGameOver: return 183;   // at scale 2 in the message box
    case MsgAnonymous: return 96;   // stands for a name, 16 characters at most
    case MsgSent: case MsgAccepted: case MsgRefused: return 80; // a run's mark on the ONLINE page
    case MsgNoReplayKept: case MsgReplayUnreadable: case MsgReplayEmpty: case MsgReplayDamaged:
    case MsgReplayOtherVersion: case MsgReplayBoxClose:
        return 366; // lines of the hall's box, the play screens' message box
    default: return 488;            // centred lines of a whole screen, with a margin
    }
}
