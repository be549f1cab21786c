// What the screens need to give audible feedback: play one short cue and carry on at once.
#pragma once

#include <QStringView>

namespace quilterama {

// Every cue the game plays, named after what it answers.
enum class SoundCue {
    Start, // the splash screen loads
    LevelChosen, // a difficulty button
    GridSizeChanged, // a column or row selector
    PageTurned, // the chooser turns a page of thumbnails
    LineShifted, // a player's arrow click
    Won, // the win dialog loads
    Hint, // the board shows the next move's arrow
};

// The asset name of a cue's WAV file, such as "\sonidos\6.wav": the one place they are written.
QStringView SoundCueAsset(SoundCue cue);

class SoundCues
{
public:
    virtual ~SoundCues() = default;

    // A new cue cuts off one still playing, and a cue that cannot be played is never an error.
    virtual void play(SoundCue cue) = 0;
};

} // namespace quilterama
