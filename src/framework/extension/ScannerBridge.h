// Reads barcodes with the rear camera over an overlay picture, asking for the camera
// permission when the member has not decided yet, and reports every code read.
//
// One process-wide instance, made by init() only when the scanner extension is packaged and
// supported; callers test initialized() and skip scanning without it. The latest scan's
// callback receives every report until the next scan: in multi-result mode each code read
// reaches it until the caller closes the scanner.
#pragma once

#include <QImage>
#include <QString>

#include "platform/base/Callback.h"
#include "platform/device/ScannerExtension.h"

class ScannerBridge : public platform::Object
{
public:
    using ScanDone = platform::Callback<void(const QString& code)>;

    static inline const QString NAMESPACE = platform::ExtensionId::Scanner;

    static void init();
    static bool initialized();
    static ScannerBridge* instance();
    // As before init() (tests).
    static void reset();

    // onScan receives one value each time: a code read, or null when the scan is cancelled or
    // the camera permission is refused. onScanStarted runs once the scanner has started.
    void scan(ScanDone onScan, const QImage& overlay = {}, bool singleResult = true,
        platform::Action onScanStarted = {});
    void close();
    bool authorised() const;

    ScanDone onScan;
    QImage overlay;
    bool singleResult = true;
    platform::Action onScanStarted;

    explicit ScannerBridge(platform::Ref<platform::ScannerExtension> extension);

private:
    enum class Check
    {
        First,
        AfterAnswer,
    };
    void check(Check which);
    void startScan();

    platform::Ref<platform::ScannerExtension> extension_;
    bool reportsSubscribed_ = false;
};
