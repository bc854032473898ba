#pragma once
// The device clipboard: the player copies a text (their id) to paste it
// elsewhere. A window installs the system clipboard (SdlClipboard); until
// then, and in headless runs, a stand-in keeps the text in memory and
// records each copy in the event log ("clipboard" {"call", "text"}).
// Frame loop only.

#include <memory>
#include <string>
#include <string_view>

namespace lw {

class IClipboard {
public:
    virtual ~IClipboard() = default;
    // False when the system refused the text (logged by the clipboard).
    virtual bool SetText(std::string_view text) = 0;
    virtual std::string GetText() const = 0;
};

class StandInClipboard final : public IClipboard {
public:
    bool SetText(std::string_view text) override;
    std::string GetText() const override { return m_text; }

private:
    std::string m_text;
};

IClipboard& Clipboard();
// Installs the clipboard (null: a fresh stand-in).
void SetClipboard(std::unique_ptr<IClipboard> clipboard);

} // namespace lw
