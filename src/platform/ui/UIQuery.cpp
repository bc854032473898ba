/*
 * Looks up the current scene through the running engine, either walking the object tree for
 * pressable buttons or finding one object by path for its text. TextPlain starts from TextRaw and
 * then decides whether the result has tags to strip. Nothing is kept between calls; without an
 * engine the button list is empty and the text is none.
 */
#include "platform/ui/UIQuery.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/RichText.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace lw {

std::string UIQuery::StripRichText(std::string_view text) {
    return RichText::Strip(text);
}

std::vector<std::string> UIQuery::ActiveButtons() {
    std::vector<std::string> out;
    Engine* e = Engine::Current();
    if (!e)
        return out;
    std::vector<GameObject*> roots;
    e->GetRootObjects(roots);
    for (GameObject* root : roots)
        root->Walk([&out](GameObject* o) {
            if (!o->activeInHierarchy())
                return true;
            for (const auto& c : o->components())
                if (auto* b = dynamic_cast<Button*>(c.get()); b && b->isActiveAndEnabled() && b->IsInteractable()) {
                    // One entry per object: the break stops a second usable Button on the same
                    // object from listing its path twice.
                    out.push_back(o->Path());
                    break;
                }
            return true;
        });
    return out;
}

std::optional<std::string> UIQuery::TextRaw(std::string_view path) {
    Engine* e = Engine::Current();
    GameObject* o = e ? e->FindByPath(path) : nullptr;
    if (!o)
        return std::nullopt;
    // On an object with both components the Text wins over the InputField; TextPlain relies on
    // this order.
    if (auto* t = o->GetComponent<Text>())
        return t->text;
    if (auto* f = o->GetComponent<InputField>())
        return f->text();
    return std::nullopt;
}

std::optional<std::string> UIQuery::TextPlain(std::string_view path) {
    std::optional<std::string> raw = TextRaw(path);
    if (!raw)
        return raw;
    // A text shown with tags off reads exactly as stored.
    Engine* e = Engine::Current();
    GameObject* o = e ? e->FindByPath(path) : nullptr;
    if (auto* t = o ? o->GetComponent<Text>() : nullptr; t && !t->richText)
        return raw;
    // Without a Text the string came from an InputField and is returned unstripped, so "<b>hi</b>"
    // keeps its tags.
    if (o && !o->GetComponent<Text>())
        return raw;
    return StripRichText(*raw);
}

} // namespace lw
