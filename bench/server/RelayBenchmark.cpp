// Relay throughput and latency of one game server under the load-test harness's traffic: every
// player sends one bundle of 80 units every 0.2 s and a ping every second; each bundle carries its
// send time, read back where the opponent receives the relay. The players are raw sockets on their
// own threads, so that the load generator is not what is measured.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/strand.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <chrono>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "server/GameServer.h"
#include "server/IncomingMessage.h"
#include "stage/base/Log.h"
#include "stage/net/Frame.h"
#include "stage/net/TypedObjectCodec.h"
#include "stage/net/Wire.h"
#include "Varnhold/Pvp/OnlineSettings.h"
#include "Varnhold/Pvp/RoomField.h"

namespace {

using Clock = std::chrono::steady_clock;
using stage::net::TypedObject;
namespace wire = stage::net::wire;
using Varnhold::Pvp::RoomField;

constexpr int kUnitsPerBundle = 80;
constexpr auto kBundleInterval = std::chrono::milliseconds(200);
constexpr auto kPingInterval = std::chrono::seconds(1);
// Send times travel as a uint32 msgpack value (marker 0xce) under "us", in microseconds plus this
// offset, so the value always has that four-byte form and can be patched and found in place.
constexpr std::uint32_t kStampOffset = 1U << 20U;
// In msgpack, 0xa2 opens a two-character string, here the key, and 0xce announces a uint32. The
// four bytes straight after this marker are the stamp, highest byte first.
constexpr std::string_view kStampMarker = "\xa2us\xce";

// GCC 12 warns falsely (-Wrestrict) on a literal plus a number's text at -O3.
std::string Numbered(char prefix, int number) {
  std::string text = std::to_string(number);
  text.insert(text.begin(), prefix);
  return text;
}

// Starts a message with its kind; callers add the remaining fields.
TypedObject Envelope(wire::Kind kind) {
  TypedObject message;
  message.PutInt(wire::kKind, static_cast<std::int32_t>(kind));
  return message;
}

std::string Extension(const std::string& cmd, TypedObject params, std::int32_t roomId) {
  TypedObject message = Envelope(wire::Kind::Extension);
  message.PutUtfString(wire::kCommand, cmd).PutObject(wire::kParams, std::move(params));
  // A roomId of 0 stands for no room, and the field is then left out altogether, as in the
  // QUICK_PLAY request sent before a game room is joined.
  if (roomId != 0) {
    message.PutInt(wire::kRoomId, roomId);
  }
  return stage::net::EncodeFrame(message);
}

// The bundle a harness player sends: a velocity and a position for each of its units.
TypedObject BundleParams(int player) {
  // Velocity and position are the same for each unit; what differs is the unit's id.
  std::vector<TypedObject> units;
  for (int unit = 0; unit < kUnitsPerBundle; ++unit) {
    TypedObject velocity;
    velocity.PutUtfString(RoomField::BUNDLE_COMMAND, "9")
        .PutObject(RoomField::BUNDLE_DATA, TypedObject().PutFloatArray(RoomField::VECTOR3, {3.0F, -2.0F, 0.0F}));
    TypedObject position;
    position.PutUtfString(RoomField::BUNDLE_COMMAND, "8")
        .PutObject(RoomField::BUNDLE_DATA, TypedObject().PutFloatArray(RoomField::VECTOR3, {41.0F, -7.0F, 3.0F}));
    // Multiplying by the bundle size gives each player its own block of ids: player 3, unit 5
    // becomes s245, and player 4 starts at s320.
    units.push_back(TypedObject()
                        .PutUtfString(RoomField::ENTITY_ID, Numbered('s', player * kUnitsPerBundle + unit))
                        .PutObjectArray(RoomField::BUNDLE_LIST_OBJECT, {velocity, position}));
  }
  TypedObject params;
  // A placeholder that SendBundle overwrites. At 2,097,152 it is too large for msgpack's one- and
  // two-byte integers, so it takes up the same four bytes as a real stamp.
  params.PutInt("us", static_cast<std::int32_t>(kStampOffset * 2))
      .PutObjectArray(RoomField::BUNDLE_LIST_OBJECT, std::move(units))
      .PutUtfString(RoomField::COMMAND, "17");
  return params;
}

// One simulated client. It logs in, walks through the join exchange in OnFrame and then counts as
// started; from there the load loop drives its sending while received stamps become latencies. The
// queue and write state are touched on the socket's strand, so they need no lock. Pending handlers
// hold a shared_ptr to the player, which must therefore be owned by one before Start is called.
class BenchPlayer final : public std::enable_shared_from_this<BenchPlayer> {
 public:
  BenchPlayer(asio::io_context& context, int index, Clock::time_point epoch)
      : socket_(asio::make_strand(context)), index_(index), epoch_(epoch) {}

  bool Connect(std::uint16_t port) {
    asio::error_code error;
    socket_.connect({asio::ip::make_address("127.0.0.1"), port}, error);
    // Turns off Nagle's algorithm, which could hold small frames back and add its delay to the
    // measured latency.
    socket_.set_option(asio::ip::tcp::no_delay(true), error);
    return !error;
  }

  // Keeps the address of the counter, which must outlive the player's handlers. It is stored
  // before the login is posted, since the replies lead to its increment.
  void Start(std::atomic<int>& started) {
    started_ = &started;
    TypedObject params;
    params.PutInt(RoomField::LOGIN_TYPE, 1)
        .PutUtfString(RoomField::LOGIN_CODE, std::string(Varnhold::Pvp::kDefaultLoginCode));
    TypedObject login = Envelope(wire::Kind::Login);
    login.PutUtfString(wire::kZone, std::string(Varnhold::Pvp::kZoneName))
        .PutUtfString(wire::kUserName, Numbered('P', index_))
        .PutObject(wire::kParams, params);
    Post(stage::net::EncodeFrame(login));
    Read();
  }

  // Called from the load loop: the next bundle, stamped now.
  void SendBundle() {
    // Copies the frame encoded once in OnFrame and patches its stamp, which spares the load loop
    // from encoding 80 units per send.
    std::string frame = bundle_;
    // Stamped before the frame is queued, so time spent waiting for the strand or an earlier write
    // counts as latency. At 1.5 s after the epoch the stamp is 1,500,000 + 1,048,576 = 2,548,576,
    // sent as the bytes 00 26 E3 60.
    const auto stamp = static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - epoch_).count() + kStampOffset);
    const std::array<char, 4> bytes = {static_cast<char>(stamp >> 24U), static_cast<char>(stamp >> 16U),
                                       static_cast<char>(stamp >> 8U), static_cast<char>(stamp)};
    // Overwrites four bytes with four, so the frame's length and everything encoded around the
    // stamp stay valid.
    std::memcpy(frame.data() + stampAt_, bytes.data(), bytes.size());
    Post(std::move(frame));
  }

  void SendPing() {
    TypedObject ping = Envelope(wire::Kind::Ping);
    ping.PutInt(wire::kSequence, 1);
    Post(stage::net::EncodeFrame(ping));
  }

  void Close() {
    // Posted to the strand so that the close can't run at the same moment as one of the socket's
    // handlers there.
    asio::post(socket_.get_executor(), [self = shared_from_this()] {
      asio::error_code ignored;
      self->socket_.close(ignored);
    });
  }

  // True until a read or write ends in an error.
  [[nodiscard]] bool Open() const { return open_.load(); }
  // Read after the I/O threads have stopped.
  [[nodiscard]] const std::vector<std::int32_t>& LatenciesMicroseconds() const { return latencies_; }

 private:
  // Can be called from the load thread as well as from handlers, because the queue is changed
  // inside the posted handler. If a write is under way the frame waits, and that write's
  // completion picks it up.
  void Post(std::string frame) {
    asio::post(socket_.get_executor(), [self = shared_from_this(), frame = std::move(frame)]() mutable {
      self->queue_.push_back(std::move(frame));
      if (!self->writing_) {
        self->WriteNext();
      }
    });
  }

  // Joins all waiting frames into one write: three frames queued during a write leave together in
  // the next. At most one async_write runs at a time, since two on the same socket could mix their
  // bytes.
  void WriteNext() {
    writing_ = true;
    current_.clear();
    for (const std::string& frame : queue_) {
      current_ += frame;
    }
    queue_.clear();
    // The buffer refers to current_ without copying it, so current_ must stay unchanged until this
    // handler runs.
    asio::async_write(socket_, asio::buffer(current_), [self = shared_from_this()](const asio::error_code& error,
                                                                                 std::size_t) {
      self->writing_ = false;
      if (error) {
        self->open_ = false;
      } else if (!self->queue_.empty()) {
        self->WriteNext();
      }
    });
  }

  // Keeps one read pending at a time, as buffer_ is reused. The next read starts after the bytes
  // have been handed to the reader.
  void Read() {
    socket_.async_read_some(asio::buffer(buffer_), [self = shared_from_this()](const asio::error_code& error,
                                                                              std::size_t bytes) {
      if (error) {
        self->open_ = false;
        return;
      }
      self->reader_.Append(std::string_view(self->buffer_.data(), bytes));
      // TCP keeps no frame borders, so one read may bring several frames or a piece of one. The
      // loop takes frames until the reader yields something else.
      for (auto frame = self->reader_.Next(); frame.kind == stage::net::FrameRead::Kind::Frame;
           frame = self->reader_.Next()) {
        self->OnFrame(frame.text);
      }
      self->Read();
    });
  }

  // Works in two phases. Before the battle runs, it decodes each message and sends the next step
  // of the join; once running, it merely searches the raw bytes for a stamp, which keeps the load
  // generator's own cost low.
  void OnFrame(const std::string& payload) {
    if (running_) {
      const auto at = payload.find(kStampMarker);
      // Skips frames without a stamp, and any where fewer than four bytes follow the marker.
      if (at != std::string::npos && at + kStampMarker.size() + 4 <= payload.size()) {
        std::uint32_t stamp = 0;
        for (std::size_t i = 0; i < 4; ++i) {
          // The cast to an unsigned byte matters where char is signed: 0xE3 would otherwise widen
          // to a negative number and overwrite the higher bytes.
          stamp = (stamp << 8U) | static_cast<std::uint8_t>(payload[at + kStampMarker.size() + i]);
        }
        const auto now = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - epoch_).count();
        // Sender and receiver share one epoch, so the difference is the delay itself. Stamp
        // 2,548,576 means sent at 1,500,000; received at 1,503,200, it gives 3,200 microseconds.
        latencies_.push_back(static_cast<std::int32_t>(now - (stamp - kStampOffset)));
      }
      return;
    }
    const auto message = stage::net::DecodeTypedObject(payload);
    if (!message) {
      return;
    }
    const auto kind = message.Value().GetInt(wire::kKind).value_or(0);
    if (kind == static_cast<std::int32_t>(wire::Kind::RoomJoin)) {
      const TypedObject* room = message.Value().GetObject(wire::kRoom);
      // The first room joined is not a game, and the answer to it asks for a match. Joining the
      // game room then brings the id that later requests carry.
      if (room->GetBool(wire::kIsGame).value_or(false)) {
        roomId_ = room->GetInt(wire::kRoomId).value_or(0);
        // Encoded once here, because the room id is now known and won't change between bundles.
        // The stamp's position is found in the finished frame, so it includes the frame header.
        bundle_ = Extension("17", BundleParams(index_), roomId_);
        stampAt_ = bundle_.find(kStampMarker) + kStampMarker.size();
        Post(Extension("1", {}, roomId_));
      } else {
        Post(Extension("QUICK_PLAY", TypedObject().PutInt(RoomField::VERSION_CODE, 1), 0));
      }
    } else if (kind == static_cast<std::int32_t>(wire::Kind::ExtensionResponse)) {
      const auto cmd = message.Value().GetUtfString(wire::kCommand).value_or("");
      // The join goes on in turns: "1" was sent on entering the game room, "2" is answered with
      // "3", and "4" completes it.
      if (cmd == "2") {
        Post(Extension("3", {}, roomId_));
      } else if (cmd == "4") {
        // From the next frame on, OnFrame measures instead of decoding. The increment is what the
        // setup phase in BM_RelayUnderHarnessLoad waits for.
        running_ = true;
        ++*started_;
      }
    }
  }

  asio::ip::tcp::socket socket_;
  int index_;
  Clock::time_point epoch_;
  stage::net::FrameReader reader_{1024 * 1024};
  std::array<char, 64 * 1024> buffer_{};
  std::deque<std::string> queue_;
  // The bytes of the write in progress, kept apart from queue_ so new frames can queue up
  // meanwhile.
  std::string current_;
  bool writing_ = false;
  // Atomic because the benchmark's thread reads it while I/O threads may clear it.
  std::atomic<bool> open_{true};
  bool running_ = false;
  std::atomic<int>* started_ = nullptr;
  std::int32_t roomId_ = 0;
  // Both this and stampAt_ are filled on joining the game room, before started_ counts the player.
  std::string bundle_;
  std::size_t stampAt_ = 0;
  std::vector<std::int32_t> latencies_;
};

// The server's own work per relayed bundle: decoding the request and encoding the relay.
void BM_DecodeBundleRequest(benchmark::State& state) {
  const std::string frame = Extension("17", BundleParams(1), 7);
  // Decode gets the payload alone, so the frame header is cut off once, outside the timed loop.
  const std::string payload = frame.substr(stage::net::kFrameHeaderBytes);
  for (auto _ : state) {
    benchmark::DoNotOptimize(server::IncomingMessage::Decode(payload));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(payload.size()) * state.iterations());
}
BENCHMARK(BM_DecodeBundleRequest);

void BM_EncodeBundleRelay(benchmark::State& state) {
  // The parameters are encoded beforehand; the loop times wrapping those ready bytes in a new
  // envelope, without encoding the units again.
  const std::string params = stage::net::EncodeTypedObject(BundleParams(1));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        stage::net::EncodeTypedObjectWithRaw(Envelope(wire::Kind::ExtensionResponse), wire::kParams, params));
  }
}
BENCHMARK(BM_EncodeBundleRelay);

// Returns milliseconds from microsecond values, or 0 for an empty list. It picks the element at
// fraction × (size − 1), rounded down: for 1000 values, 0.99 gives index 989. nth_element places
// that one value without a full sort but reorders the caller's vector, which later calls don't
// mind.
double Percentile(std::vector<std::int32_t>& values, double fraction) {
  if (values.empty()) {
    return 0.0;
  }
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
  return values[at] / 1000.0;
}

// Runs the server in this process and drives it in three stages: connect and join, steady load,
// then stop the I/O threads and gather the results.
void BM_RelayUnderHarnessLoad(benchmark::State& state) {
  const int playerCount = static_cast<int>(state.range(0));
  const auto steadySeconds = std::chrono::seconds(state.range(1));
  stage::Log::SetMinimumLevel(stage::LogLevel::Error);
  server::ServerConfig config;
  // Port 0 lets the system choose a free port; the players ask Ports() for the actual one.
  config.ports = {0};
  config.bindAddress = "127.0.0.1";
  server::GameServer gameServer(config);
  if (!gameServer.Start()) {
    state.SkipWithError("the server did not start");
    return;
  }
  for (auto _ : state) {
    asio::io_context context;
    // Keeps context.run() from returning while no work is queued yet, which would end the threads
    // before the first player connects.
    auto work = asio::make_work_guard(context);
    std::vector<std::thread> threads;
    // Uses half the hardware threads, leaving the rest to the server, but at least two: 16 give 8,
    // and an unknown count, reported as 0, gives 2.
    for (unsigned i = 0; i < std::max(2U, std::thread::hardware_concurrency() / 2); ++i) {
      threads.emplace_back([&context] { context.run(); });
    }
    const auto epoch = Clock::now();
    std::atomic<int> started{0};
    std::vector<std::shared_ptr<BenchPlayer>> players;
    for (int i = 0; i < playerCount; ++i) {
      auto player = std::make_shared<BenchPlayer>(context, i, epoch);
      if (!player->Connect(gameServer.Ports().front())) {
        break;
      }
      player->Start(started);
      players.push_back(std::move(player));
    }
    // Pings go out from the start, as a real client's keep-alive does: a started battle whose
    // players stay silent for 10 s is ended by the server.
    std::vector<Clock::time_point> nextBundle(players.size());
    std::vector<Clock::time_point> nextPing(players.size(), Clock::now());
    // Sends whatever is due, then sleeps 1 ms, until done() holds. The setup stage passes false
    // for bundles, so only pings go out.
    const auto runLoad = [&](const std::function<bool()>& done, bool bundles) {
      while (!done()) {
        const auto now = Clock::now();
        for (std::size_t i = 0; i < players.size(); ++i) {
          if (bundles && now >= nextBundle[i]) {
            // Advances from the planned time, so lateness doesn't lower the rate: due at 0.200 s
            // and sent at 0.203 s, the next is still due at 0.400 s. Pings count from the actual
            // send instead.
            nextBundle[i] += kBundleInterval;
            players[i]->SendBundle();
          }
          if (now >= nextPing[i]) {
            nextPing[i] = now + kPingInterval;
            players[i]->SendPing();
          }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    };
    // Bounds the setup, so that a player who never finishes joining can't hold the run forever.
    const auto setupDeadline = Clock::now() + std::chrono::seconds(30);
    runLoad([&] { return started.load() >= static_cast<int>(players.size()) || Clock::now() >= setupDeadline; },
            false);
    // Spread the players' sends over the interval, as players joining at different times are.
    const auto steadyStart = Clock::now();
    for (std::size_t i = 0; i < players.size(); ++i) {
      // Gives 200 slots 1 ms apart: player 50 starts 50 ms in, and player 200 shares the slot of
      // player 0.
      nextBundle[i] = steadyStart + kBundleInterval * static_cast<int>(i % 200) / 200;
    }
    runLoad([&] { return Clock::now() - steadyStart >= steadySeconds; }, true);
    // Counted before the sockets are closed, because closing makes pending reads fail and clears
    // open_.
    const int held = static_cast<int>(std::count_if(players.begin(), players.end(), [](const auto& p) { return p->Open(); }));
    for (const auto& player : players) {
      player->Close();
    }
    // Stops and joins the threads before any latency is read, because their handlers append to
    // those vectors without a lock.
    work.reset();
    context.stop();
    for (std::thread& thread : threads) {
      thread.join();
    }
    std::vector<std::int32_t> latencies;
    for (const auto& player : players) {
      latencies.insert(latencies.end(), player->LatenciesMicroseconds().begin(), player->LatenciesMicroseconds().end());
    }
    state.counters["players_started"] = started.load();
    state.counters["players_held"] = held;
    // Two players share a room.
    state.counters["rooms"] = started.load() / 2;
    state.counters["relays_per_s"] = static_cast<double>(latencies.size()) / static_cast<double>(steadySeconds.count());
    state.counters["p50_ms"] = Percentile(latencies, 0.50);
    state.counters["p99_ms"] = Percentile(latencies, 0.99);
    state.counters["p999_ms"] = Percentile(latencies, 0.999);
    players.clear();
  }
  gameServer.Stop();
}

// Players and seconds of steady load; the goal is 10,000 players in 5,000 rooms with p99 under 5 ms.
BENCHMARK(BM_RelayUnderHarnessLoad)
    ->Args({200, 5})
    ->Args({2000, 5})
    ->Args({10000, 5})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
