#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <map>
#include <memory>
#include <string>

namespace tavrin::test {

// A plain HTTP server on the loopback interface for one test: each path answers with the raw bytes
// given for it (status line, headers and body), or never answers when given none. Requests are
// counted per path.
class LoopbackServer {
 public:
  LoopbackServer() { server_->listen(QHostAddress::LocalHost, 0); }

  QUrl url(const std::string& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_->serverPort()).arg(QString::fromStdString(path)));
  }

  // An answer with a Content-Length, or without one and ended by closing the connection.
  static std::string answer(int status, const std::string& body, bool withLength = true) {
    std::string head = "HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Type: application/xml\r\n";
    if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return head + "Connection: close\r\n\r\n" + body;
  }
  static std::string redirect(const QUrl& target) {
    return "HTTP/1.1 302 Found\r\nLocation: " + target.toString().toStdString() +
           "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  }

  void serve(const std::string& path, std::string raw) { routes_[path] = std::move(raw); }
  // The path accepts the connection and never answers.
  void hang(const std::string& path) { routes_.erase(path); }
  int requests(const std::string& path) const {
    const auto it = counts_.find(path);
    return it == counts_.end() ? 0 : it->second;
  }

 private:
  void accept() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
      auto request = std::make_shared<QByteArray>();
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
        request->append(socket->readAll());
        if (!request->contains("\r\n\r\n")) return;
        const QList<QByteArray> words = request->left(request->indexOf("\r\n")).split(' ');
        const std::string path = words.size() > 1 ? words.at(1).toStdString() : std::string();
        request->clear();
        ++counts_[path];
        const auto route = routes_.find(path);
        if (route == routes_.end()) return;
        socket->write(route->second.data(), static_cast<qint64>(route->second.size()));
        socket->disconnectFromHost();
      });
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  }

  std::unique_ptr<QTcpServer> server_ = [this] {
    auto server = std::make_unique<QTcpServer>();
    QObject::connect(server.get(), &QTcpServer::newConnection, server.get(), [this] { accept(); });
    return server;
  }();
  std::map<std::string, std::string> routes_;
  std::map<std::string, int> counts_;
};

}  // namespace tavrin::test
