// Shows outside web addresses in a web view over the whole window until Back closes it.
// The program holds one for the run and hands it to the framework as the web-view opener;
// the framework's own web view overlay takes its place with the screen framework.
#pragma once

#include <QUrl>

#include "platform/base/Object.h"

namespace platform {
class NativeWebView;
}

class WebLinkViewer : public platform::Object
{
public:
    void construct() override;

    void open(const QUrl& url);
    void close();
    bool showing() const { return view_ != nullptr; }

private:
    platform::Ref<platform::NativeWebView> view_;
};
