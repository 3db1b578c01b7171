// Finds the links of a rich text field before it is drawn into a picture, so that taps on
// the picture can be matched to them (HyperlinkData::checkTrigger). The field's HTML text is
// left as it was found.
#pragma once

#include <QList>

#include "framework/data/HyperlinkData.h"

class HyperlinkUtils
{
public:
    // How tags are matched: in any letter case with targets read, or as written in lower
    // case without targets (the older finder that StringTools keeps).
    enum class Matching
    {
        AnyCase,
        LowerCaseOnly,
    };

    // The links in text order; empty when there are none. The scan stops at the first anchor
    // without an address or a closing tag, keeping the links before it.
    static QList<HyperlinkData> getHyperlinks(
        const platform::Ref<platform::TextField>& textfield, Matching matching = Matching::AnyCase);
};
