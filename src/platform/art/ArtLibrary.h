// The library of symbols: one SVG file per symbol, found by its file name without
// ".svg" under the folders (or Qt resource prefixes) it was given. Each file is parsed
// once, on first use; every instance made from it is a fresh, independent tree that
// shares the parse. The app keeps one library; tests make their own.
#pragma once

#include "platform/art/Clip.h"

#include <QHash>
#include <QStringList>
#include <memory>

namespace platform {

struct SymbolDef;
struct NodeDef;

class ArtLibrary : public Object
{
public:
    static Ref<ArtLibrary> create() { return make<ArtLibrary>(); }
    // The app's library.
    static const Ref<ArtLibrary>& shared();

    // Adds every *.svg below the folder ("assets/art" or ":/art"). A name that is already
    // known keeps its first file; the clash is traced.
    void addFolder(const QString& folder);
    // Adds one symbol from text (run-time art and tests).
    void addSymbol(const QString& name, const QByteArray& svg);

    bool has(const QString& name) const;
    QStringList names() const;

    // A new instance on frame 1, or null (with a trace line) when the symbol is unknown
    // or its file is damaged.
    Ref<Clip> create(const QString& name);
    // The design size of a symbol's canvas, empty when unknown.
    QSizeF designSize(const QString& name);

    // How many files have been parsed so far.
    int parseCount() const { return parses_; }

private:
    std::shared_ptr<const SymbolDef> symbol(const QString& name);
    Ref<Clip> instantiate(const SymbolDef& def, int depth);
    Ref<ArtNode> build(const NodeDef& def, int depth);

    QHash<QString, QString> files_;
    QHash<QString, QByteArray> texts_;
    QHash<QString, std::shared_ptr<const SymbolDef>> parsed_;
    int parses_ = 0;
};

} // namespace platform
