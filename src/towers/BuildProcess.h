#pragma once
// The build bar above a tower point: `processBar` is scaled in x by the
// build's progress in [0, 1] (its art is the full bar, anchored at its left).

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class BuildProcess final : public Component {
public:
    ObjectHandle processBar;

    float value() const { return m_value; }
    void SetValue(float value);
    void Active(bool value);

    static void Reflect(Fields<BuildProcess>& f) { f.Field("processBar", &BuildProcess::processBar); }

private:
    float m_value = 0;
};

} // namespace lw
