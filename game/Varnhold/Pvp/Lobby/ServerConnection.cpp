/*
 * Keeps one client and its configuration on a scene-surviving object that is looked up by name at
 * every call. Setters go through Holder, which makes the object when it is missing; getters go
 * through Existing and report nothing instead.
 */
#include "Varnhold/Pvp/Lobby/ServerConnection.h"

#include "stage/core/Object.h"

namespace Varnhold::Pvp {

ServerConnection* ServerConnection::Existing() {
  stage::Object* object = stage::Object::Find(kObjectName);
  return object != nullptr ? object->GetComponent<ServerConnection>() : nullptr;
}

ServerConnection& ServerConnection::Holder() {
  if (ServerConnection* holder = Existing()) return *holder;
  stage::Object& object = stage::Object::Create(kObjectName);
  // Without this the client would be destroyed together with the scene that stored it.
  object.DontDestroyOnLoad();
  return object.AddComponent<ServerConnection>();
}

stage::net::Client* ServerConnection::Connection() {
  const ServerConnection* holder = Existing();
  return holder != nullptr ? holder->client_.get() : nullptr;
}

// Storing a client destroys the one held before, so pointers taken earlier from Connection dangle.
void ServerConnection::SetConnection(std::unique_ptr<stage::net::Client> client) { Holder().client_ = std::move(client); }

const std::optional<stage::net::ClientConfig>& ServerConnection::Configure() {
  // A static empty value, because the function returns a reference and a plain local would be gone
  // by then.
  static const std::optional<stage::net::ClientConfig> none;
  const ServerConnection* holder = Existing();
  return holder != nullptr ? holder->config_ : none;
}

void ServerConnection::SetConfigure(std::optional<stage::net::ClientConfig> config) {
  Holder().config_ = std::move(config);
}

std::optional<stage::net::User> ServerConnection::GetOpponentUser() {
  const stage::net::Client* client = Connection();
  if (client == nullptr || !client->MySelf()) return std::nullopt;
  const stage::net::RoomPtr room = client->LastJoinedRoom();
  if (!room) return std::nullopt;
  for (const stage::net::User& user : room->UserList()) {
    if (user.id != client->MySelf()->id) return user;
  }
  return std::nullopt;
}

void ServerConnection::OnApplicationQuit() {
  if (client_ && client_->IsConnected()) client_->Disconnect();
}

}  // namespace Varnhold::Pvp
