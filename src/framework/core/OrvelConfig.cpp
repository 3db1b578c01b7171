/*
 * Fills one payload from the configuration document and ends when no asset is left loading.
 * loadConfig takes the given document or loads it, then run registers the application, the values,
 * the manifest and the declared assets in that order. Each loader answers through assetLoaded,
 * which stores content and status on the asset and asks checkComplete whether the step is over.
 * registering_ holds completion back while assets are still being added, and completed_ lets it
 * happen once.
 */
#include "framework/core/OrvelConfig.h"

#include "framework/animation/BTween.h"
#include "framework/core/OrvelApplication.h"
#include "framework/data/DeviceOperatingSystem.h"
#include "framework/utils/CSVLoader.h"
#include "framework/utils/JSONLoader.h"
#include "framework/utils/MP3Loader.h"
#include "framework/utils/TXTLoader.h"
#include "framework/utils/XMLLoader.h"
#include "platform/base/Loose.h"
#include "platform/base/Trace.h"

using namespace platform;

namespace {

const QString kPrefix = QStringLiteral("com.norvane.core.OrvelConfig :: ");

OrvelConfig::AnalyticsStart& analyticsStart()
{
    static OrvelConfig::AnalyticsStart start;
    return start;
}

QString childText(const QDomElement& section, const QString& name)
{
    return section.firstChildElement(name).text().trimmed();
}

bool isTrue(const QString& text)
{
    return text.toLower() == u"true";
}

// A fraction is cut off; anything that is no number gives 0.
int wholeNumber(const QString& text)
{
    // A preset left out of the document arrives here as an empty text, which does not parse, so it
    // becomes 0; "12.9" becomes 12.
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? loose::toInt32(value) : 0;
}

// Takes what follows the last dot, so "lib/a.b.json" gives "json". Without a dot the whole path
// comes back. Case is kept, and loadAsset compares with lower-case names, so "JSON" finds no
// loader.
QString extensionOf(const QString& path)
{
    const int dot = path.lastIndexOf(u'.');
    return dot < 0 ? path : path.mid(dot + 1);
}

} // namespace

void OrvelConfig::setAnalyticsStart(AnalyticsStart start)
{
    analyticsStart() = std::move(start);
}

void OrvelConfig::loadConfig(Done callback, Ref<NativeStage> nativeStage, std::optional<QDomDocument> config,
    std::optional<QJsonObject> manifest)
{
    callback_ = std::move(callback);
    nativeStage_ = std::move(nativeStage);
    manifest_ = std::move(manifest);
    // The caller may drop its reference while files load, so the step refers to itself.
    // checkComplete lets go of that reference, as does the failed document load below.
    keepAlive_ = self<OrvelConfig>();
    // A null document counts as none given and leads to the package file.
    if (config && !config->isNull()) {
        document_ = *config;
        run();
        return;
    }
    auto loader = make<XMLLoader>();
    loader->load(CONFIG_PATH, guarded(this, [this](const QDomDocument& document) {
        if (document.isNull()) {
            trace(kPrefix
                + QStringLiteral("Error loading configuration XML. Please check the path to your project "
                                 "orvel.xml file"));
            // The callback is dropped without being called, which frees what it captured. The
            // self-reference goes last because releasing it may destroy this object.
            callback_.reset();
            keepAlive_.reset();
            return;
        }
        document_ = document;
        run();
    }));
}

void OrvelConfig::run()
{
    payload_ = make<OrvelConfigPayload>();
    const QDomElement root = document_.documentElement();
    // An asset can finish inside loadAsset, for instance when no loader fits its extension.
    // Without this flag the payload could then look complete before the later assets of the loop
    // are registered.
    registering_ = true;
    buildApplication(root.firstChildElement(QStringLiteral("application")));
    readValues(root);
    registerManifest();
    for (QDomElement section = root.firstChildElement(QStringLiteral("assets")); !section.isNull();
         section = section.nextSiblingElement(QStringLiteral("assets")))
        for (QDomElement asset = section.firstChildElement(QStringLiteral("asset")); !asset.isNull();
             asset = asset.nextSiblingElement(QStringLiteral("asset")))
            loadAsset(asset.attribute(QStringLiteral("name")), asset.text().trimmed());
    registering_ = false;
    // Covers the case where nothing is left to answer later, such as a built-in manifest and no
    // declared assets.
    checkComplete();
}

void OrvelConfig::buildApplication(const QDomElement& section)
{
    OrvelPresets presets;
    presets.base_width = wholeNumber(childText(section, QStringLiteral("base_width")));
    presets.base_height = wholeNumber(childText(section, QStringLiteral("base_height")));
    // Kept as text because "auto" is neither true nor false; it is settled further down, once the
    // operating system is known.
    const QString debugText = childText(section, QStringLiteral("debug_mode"));
    presets.debug_mode = isTrue(debugText);
    presets.multitouch = isTrue(childText(section, QStringLiteral("multitouch")));
    // The call queued next copies the id and looks up the start function only when it runs, so one
    // set before that frame still counts and this object need not live until then.
    presets.analytics_id = childText(section, QStringLiteral("analytics_id"));
    // Queued even without an id: the service itself says why tracking stays off.
    BTween::callOnNextFrame(detached([id = presets.analytics_id] { analyticsStart()(id); }));
    presets.api_enabled = isTrue(childText(section, QStringLiteral("api_enabled")));
    presets.nativeStage = nativeStage_;
    presets.os = DeviceOperatingSystem::fromManufacturer(DeviceOperatingSystem::manufacturer());
    // With "auto", a manufacturer text containing "windows" or "macintosh" turns debug mode on and
    // any other leaves it off.
    if (debugText.toLower() == u"auto")
        presets.debug_mode
            = presets.os == DeviceOperatingSystem::WINDOWS || presets.os == DeviceOperatingSystem::MACINTOSH;
    // The application is made without the manifest even when one was given. Its setManifest
    // refuses a second manifest and returns before importing the colour presets, so passing it
    // here would lose them.
    payload_->setApplication(make<OrvelApplication>(presets));
}

void OrvelConfig::readValues(const QDomElement& root)
{
    for (QDomElement section = root.firstChildElement(QStringLiteral("values")); !section.isNull();
         section = section.nextSiblingElement(QStringLiteral("values")))
        for (QDomElement value = section.firstChildElement(QStringLiteral("value")); !value.isNull();
             value = value.nextSiblingElement(QStringLiteral("value")))
            payload_->setValue(OrvelValue(value.attribute(QStringLiteral("name")), value.text().trimmed()));
}

void OrvelConfig::registerManifest()
{
    if (!manifest_) {
        loadAsset(OrvelConfigPayload::INTERNAL_MANIFEST, OrvelConfigPayload::MANIFEST_PATH);
        return;
    }
    // A given manifest becomes an asset under the same name and path as a loaded one, already
    // marked complete, so completion treats both cases alike.
    auto asset = make<OrvelAsset>(OrvelConfigPayload::INTERNAL_MANIFEST, OrvelConfigPayload::MANIFEST_PATH);
    asset->setAsset(AssetContent(QJsonValue(*manifest_)));
    asset->setStatus(OrvelAssetStatus::LOAD_COMPLETE);
    payload_->setAsset(asset);
    trace(kPrefix + QStringLiteral("Manifest has been declared - no need to load"));
}

void OrvelConfig::loadAsset(const QString& name, const QString& path)
{
    auto asset = make<OrvelAsset>(name, path);
    // Marked as loading and registered before a loader starts, so an early answer finds the asset
    // counted in the payload's status.
    asset->setStatus(OrvelAssetStatus::LOADING);
    payload_->setAsset(asset);

    // The generic parameter lets one lambda serve loaders with different result types; the
    // matching AssetContent constructor is picked for each.
    const auto done = [this, asset](const auto& result) { assetLoaded(asset, AssetContent(result)); };
    const QString extension = extensionOf(path);
    if (extension == u"xml") {
        make<XMLLoader>()->load(path, guarded(this, done));
    } else if (extension == u"json") {
        make<JSONLoader>()->load(path, guarded(this, done));
    } else if (extension == u"mp3") {
        make<MP3Loader>()->load(path, guarded(this, done));
    } else if (extension == u"txt") {
        make<TXTLoader>()->load(path, guarded(this, done));
    } else if (extension == u"csv") {
        // CSV rows arrive as an optional, so they are unwrapped here; no rows object means empty
        // content and a failed asset.
        make<CSVLoader>()->load(path, guarded(this, [this, asset](const std::optional<CsvRows>& rows) {
            assetLoaded(asset, rows ? AssetContent(*rows) : AssetContent());
        }));
    } else {
        // No loader reads such a file; it counts as failed so that the step still completes.
        trace(kPrefix + QStringLiteral("No loader for the file type of asset '") + name + u'\'');
        assetLoaded(asset, AssetContent());
    }
}

void OrvelConfig::assetLoaded(const Ref<OrvelAsset>& asset, const AssetContent& content)
{
    // Success means truthy content, not just a file that was read: an empty text or a JSON file
    // holding 0 or false counts as failed and its content is dropped, while a CSV result with no
    // rows counts as loaded.
    const bool loaded = content.truthy();
    asset->setAsset(loaded ? content : AssetContent());
    asset->setStatus(loaded ? OrvelAssetStatus::LOAD_COMPLETE : OrvelAssetStatus::LOAD_FAILED);
    // This may run the callback and release the step's last reference to itself, so the lines
    // after it use the asset and no members.
    checkComplete();
    // A failure is traced for every name, but a name that starts or ends with '%' gets no success
    // line.
    if (!loaded)
        trace(
            kPrefix + QStringLiteral("ERROR: Asset '") + asset->name() + QStringLiteral("' failed to load"));
    else if (!asset->name().startsWith(u'%') && !asset->name().endsWith(u'%'))
        trace(kPrefix + QStringLiteral("Asset '") + asset->name() + QStringLiteral("' loaded"));
}

void OrvelConfig::checkComplete()
{
    if (completed_ || registering_ || !payload_)
        return;
    // A failed status also ends the step, after a warning; any status other than failed or
    // complete means waiting for the next asset.
    const QString status = payload_->asset_status();
    if (status == OrvelAssetStatus::LOAD_FAILED)
        trace(kPrefix
            + QStringLiteral("One or more assets failed to load. Application may not run as intended."));
    else if (status != OrvelAssetStatus::LOAD_COMPLETE)
        return;
    // Set before the manifest and the callback run, so a call that comes back in here returns at
    // once.
    completed_ = true;
    payload_->processManifest();
    // The local reference keeps this object alive until the callback has returned, then lets it
    // go.
    Ref<OrvelConfig> keep = std::move(keepAlive_);
    callback_.fireOnce(payload_);
}
