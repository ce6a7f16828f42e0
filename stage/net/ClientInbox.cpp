/*
 * Carries connection happenings and decoded messages from the I/O thread to the owner's thread.
 * ClientLink turns transport callbacks into items stamped with its generation, and ClientInbox
 * queues them under a mutex until TakeAll. The link's atomic flag marks the stream as usable and
 * keeps OnClosed from reporting a loss twice.
 */
#include "stage/net/ClientInbox.h"

#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/net/TypedObjectCodec.h"

namespace stage::net {

bool ClientInbox::PushMessage(Inbound item) {
  const std::lock_guard lock(mutex_);
  // Only messages count towards the limit; state items are not in messages_.
  if (messages_ >= maxMessages_) {
    return false;
  }
  ++messages_;
  items_.push_back(std::move(item));
  return true;
}

void ClientInbox::PushState(Inbound item) {
  const std::lock_guard lock(mutex_);
  items_.push_back(std::move(item));
}

std::deque<Inbound> ClientInbox::TakeAll() {
  const std::lock_guard lock(mutex_);
  messages_ = 0;
  return std::exchange(items_, {});
}

void ClientInbox::Clear() { (void)TakeAll(); }

void ClientLink::OnOpened(bool success, const std::string& error) {
  // Set before the push, so IsConnected can already be true when Opened is applied.
  open_.store(success);
  inbox_->PushState({.kind = success ? Inbound::Kind::Opened : Inbound::Kind::OpenFailed,
                     .generation = generation_,
                     .text = error});
}

bool ClientLink::OnBytes(std::string_view bytes) {
  if (!open_.load()) {
    return false;
  }
  reader_.Append(bytes);
  // One chunk may hold several frames or part of one. Messages decoded before a bad frame stay
  // queued ahead of the Lost item.
  while (true) {
    FrameRead frame = reader_.Next();
    if (frame.kind == FrameRead::Kind::NeedMore) {
      return true;
    }
    if (frame.kind == FrameRead::Kind::Error) {
      End("malformed frame from " + peer_ + ": " + frame.text);
      return false;
    }
    auto message = DecodeTypedObject(frame.text);
    if (!message) {
      End("malformed frame from " + peer_ + ": " + message.Error());
      return false;
    }
    const double arrival = SystemClock().NowSeconds();
    if (!inbox_->PushMessage({.generation = generation_, .message = std::move(message).Value(), .arrivalSeconds = arrival})) {
      End("event queue of the connection to " + peer_ + " is full; nobody processes its events");
      return false;
    }
  }
}

void ClientLink::OnClosed(const std::string& reason) {
  // After Detach or End the flag is already false, so nothing more is pushed.
  if (open_.exchange(false)) {
    inbox_->PushState({.kind = Inbound::Kind::Lost, .generation = generation_, .text = reason});
  }
}

void ClientLink::End(std::string reason) {
  Log::Warning("Closing the connection: " + reason);
  open_.store(false);
  inbox_->PushState({.kind = Inbound::Kind::Lost, .generation = generation_, .text = std::move(reason)});
}

}  // namespace stage::net
