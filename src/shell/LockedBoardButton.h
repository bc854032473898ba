#pragma once
// The base of the arena and tournament buttons: always visible, coloured
// once the current stage is above the kind's gate and grey and dimmed
// below it ("_EffectAmount" 0 / 1, "_BrightnessAmount" 1 / 0.6 on every
// image). Select (the button) opens the kind's board when open, else the
// "BasicInfoPopup" bubble at the button with the localised "notice" and
// "notice_unlockAtStage" naming the first stage that opens it.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"

#include <string>
#include <vector>

namespace lw {

class LockedBoardButton : public Component {
public:
    std::vector<Handle<Image>> images;

    // Open when StageCurrent > gate(); the message names gate() + 1.
    virtual int gate() const = 0;
    virtual const char* boardName() const = 0;

    bool condition() const;
    void Activate(bool value);
    void Select();
    void Start() override;

    template <class T> static void ReflectBase(Fields<T>& f) { f.Field("images", &T::images); }
};

} // namespace lw
