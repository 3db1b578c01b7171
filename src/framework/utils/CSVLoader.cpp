/*
 * Supplies the CSV part of a TextLoader: load() stores the callback and clears old rows before
 * begin(), accept() parses the body, and callBack() delivers the rows or nothing.
 */
#include "framework/utils/CSVLoader.h"

CSVLoader::CSVLoader()
    : TextLoader(QStringLiteral("CSVLoader"), QStringLiteral("CSV"))
{ }

void CSVLoader::load(const QString& url, Done onComplete, int timeout)
{
    onComplete_ = std::move(onComplete);
    result_ = std::nullopt;
    begin(url, timeout);
}

bool CSVLoader::accept(const QByteArray& body)
{
    result_ = parse(QString::fromUtf8(body));
    return true;
}

void CSVLoader::callBack(bool success)
{
    if (!success)
        result_ = std::nullopt;
    onComplete_.fireOnce(result_);
}

CsvRows CSVLoader::parse(const QString& text)
{
    CsvRows rows;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // A carriage return ending the whole text stays in its last field; empty text gives one
        // row with one empty field.
        if (i + 1 < lines.size() && line.endsWith(u'\r'))
            line.chop(1);
        rows.append(line.split(u','));
    }
    return rows;
}
