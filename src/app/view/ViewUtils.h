// Small helpers that many of the app's lists and cards share.
#pragma once

#include <QString>

class ViewUtils
{
public:
    // The frame of the letter-avatar art for a name: 27 for the app's own name, else the
    // place in the alphabet (a = 1 ... z = 26) of the name's first letter a to z, else a
    // random frame from 1 to 26.
    static int getAlphaFrame(const QString& name);

    static constexpr int kOwnFrame = 27;
    static inline const QString kOwnName{QStringLiteral("quillory")};
};
