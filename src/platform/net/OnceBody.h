// A request body that goes to the server once.
//
// The network layer sends a request again on a fresh connection when the one it was handed
// to closed before any answer, and asks the body to start over. That also befalls a request
// that never went out at all: one handed to a connection that was being torn down (beside a
// call given up on the wire) is moved to the next one. What the layer has not read cannot
// have reached the server, so the body starts over while none of it has been read; once any
// of it has, the server may have had the request, and a resend could apply a POST twice, so
// it refuses and the call fails with a transport failure instead. An empty body is never
// read: its request goes again like a GET. Private to the net folder.
#pragma once

#include <QByteArray>
#include <QIODevice>

namespace platform {

class OnceBody : public QIODevice
{
public:
    explicit OnceBody(QByteArray data);

    bool isSequential() const override { return true; }
    bool reset() override { return read_ == 0; }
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
