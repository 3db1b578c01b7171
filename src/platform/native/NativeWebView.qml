// The system's web view, over everything else in the window.
import QtQuick
import QtWebView

WebView {
    id: view

    signal event(string name, var a, var b)

    onUrlChanged: event("location", url, "")
    onTitleChanged: event("title", title, "")
    onLoadingChanged: (request) => {
        if (request.status === WebView.LoadStartedStatus)
            event("started", request.url, "")
        else if (request.status === WebView.LoadSucceededStatus)
            event("loaded", request.url, "")
        else if (request.status === WebView.LoadFailedStatus)
            event("failed", request.url, request.errorString)
    }
}
