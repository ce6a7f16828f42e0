/*
 * Feeds the shared connection's lag events into a label and running totals. OnStart subscribes,
 * each PingPong event updates the totals before the text and colour, and OnDestroy unsubscribes
 * and reports the minimum, maximum and average. Without a connection at the start nothing is
 * subscribed.
 */
#include "Varnhold/Pvp/Battle/PingText.h"

#include <algorithm>

#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Pvp/Lobby/ServerConnection.h"
#include "stage/base/Format.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"

namespace Varnhold::Pvp {

void PingText::OnStart() {
  text_ = GetObject().GetComponent<stage::Text>();
  stage::net::Client* client = ServerConnection::Connection();
  if (client == nullptr) return;
  client->EnableLagMonitor(true, kLagIntervalSeconds);
  // Restarted so that the first measurement is taken now, not an interval after an older one.
  client->Lag().Stop();
  client->Lag().Start();
  // The listener holds a handle instead of a bare pointer, so an event that outlives the component
  // is dropped by the test.
  listener_ = client->AddEventListener(stage::net::NetEventType::PingPong, [self = stage::Handle<PingText>(this)](
                                                                                  const stage::net::NetEvent& event) {
    if (self) self->OnPingPong(event.lagValueMs);
  });
  listening_ = true;
}

void PingText::OnDestroy() {
  // listening_ guards against removing a listener id that was never handed out.
  if (stage::net::Client* client = ServerConnection::Connection(); client != nullptr && listening_) {
    client->Lag().Stop();
    client->EnableLagMonitor(false, kLagIntervalSeconds);
    client->RemoveEventListener(stage::net::NetEventType::PingPong, listener_);
  }
  // With no measurement the average would divide by zero and the minimum would still be the
  // largest int32.
  if (numLatency_ == 0) return;
  const auto average = static_cast<std::int32_t>(totalLatency_ / numLatency_);
  stage::Log::Info(stage::Format("TrackLatency: min = {0}, max = {1}, average = {2}", minLatency_, maxLatency_, average));
  Analytics::AnalyticsController::GetInstance().TrackLatency(minLatency_, maxLatency_, average);
}

void PingText::SetLatencyInformation(std::int32_t lagMs) {
  minLatency_ = std::min(minLatency_, lagMs);
  maxLatency_ = std::max(maxLatency_, lagMs);
  totalLatency_ += lagMs;
  ++numLatency_;
}

void PingText::OnPingPong(std::int32_t lagMs) {
  SetLatencyInformation(lagMs);
  if (!text_) return;
  text_->SetText(stage::Format("{0}ms", lagMs));
  // A list without colours leaves the label's own.
  if (pingColor.empty()) return;
  // 49 ms gives 0, 50 gives 1 and 150 gives 2; with only two colours set, 2 is clamped to 1.
  const std::size_t quality = lagMs < kGoodBelowMs ? 0 : lagMs < kMediumBelowMs ? 1 : 2;
  text_->SetColor(pingColor[std::min(quality, pingColor.size() - 1)]);
}

}  // namespace Varnhold::Pvp
