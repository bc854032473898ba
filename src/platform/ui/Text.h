#pragma once
// A text drawn inside its RectTransform's rectangle.
//
// fontSize is in canvas units. With richText the text's tags (colour, size,
// inline sprites) are drawn as styling; without it they show as typed, which
// is how text from other players must be shown. With wrap, lines break at
// the rectangle's width; otherwise they run on, unless ellipsis is set: then
// a line wider than the rectangle is cut at a character and ends in "…", so
// a long name never runs over what stands beside it (the stored text is left
// as it is). preferredWidth is the width
// of the text on one line (or as its own line breaks make it),
// preferredHeight its height when wrapped at the current width.

#include "platform/render/Graphics.h"
#include "platform/ui/Graphic.h"

#include <string>

namespace lw {

using TextAnchor = TextAlign;

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 24;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = true;
    bool ellipsis = false;

    float preferredWidth();
    float preferredHeight();

    void OnDraw(const UIDrawContext& ctx) override;
    float PreferredSize(int axis, float width) override;

    template <class T> static void ReflectBase(Fields<T>& f) {
        Graphic::ReflectBase(f);
        f.Field("text", &T::text)
            .Field("fontSize", &T::fontSize)
            .Field("alignment", &T::alignment)
            .Field("richText", &T::richText)
            .Field("wrap", &T::wrap)
            .Field("ellipsis", &T::ellipsis);
    }
    static void Reflect(Fields<Text>& f) { ReflectBase(f); }

private:
    // The text as drawn when ellipsis cuts it, kept for the text and width
    // it was cut for.
    const std::string& Shown(float width);

    std::string m_cut;
    std::string m_cutFrom;
    float m_cutWidth = -1;
};

} // namespace lw
