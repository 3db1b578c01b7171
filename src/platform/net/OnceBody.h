// A request body that can be read only once.
//
// The network layer resends a request whose connection closed before any answer, which
// would send a POST twice. A sequential device that refuses reset() makes that resend fail
// instead, so the server sees the body once and the call reports a transport failure.
// Private to the net folder.
#pragma once

#include <QByteArray>
#include <QIODevice>

namespace platform {

class OnceBody : public QIODevice
{
public:
    explicit OnceBody(QByteArray data);

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    bool seek(qint64) override { return false; }
    qint64 bytesAvailable() const override;
    bool atEnd() const override;
    qint64 size() const override { return data_.size(); }

protected:
    qint64 readData(char* out, qint64 max) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray data_;
    qint64 read_ = 0;
};

} // namespace platform
