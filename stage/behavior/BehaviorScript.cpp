/*
 * Turns script JSON into a flat list of nodes that refer to their children by index. The order of
 * the steps is fixed: the named trees are read into nodes, references between trees are resolved
 * and checked for cycles, each reference gets its own copy of the tree's nodes, and then the tasks
 * are numbered. Errors gather in a list, so one run can report several, and a script with errors
 * is not handed out. Loading by path keeps weak references in a cache, so a script is parsed again
 * after its last user has let go.
 */
#include "stage/behavior/BehaviorScript.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <utility>

#include "stage/base/Json.h"
#include "stage/res/Resources.h"

namespace stage {
namespace {

struct Keyword {
  std::string_view name;
  BehaviorNodeType type;
};

// "selector" and "fallback" are two spellings of one node type.
constexpr std::array kListKeywords{
    Keyword{"sequence", BehaviorNodeType::Sequence}, Keyword{"selector", BehaviorNodeType::Selector},
    Keyword{"fallback", BehaviorNodeType::Selector}, Keyword{"parallel", BehaviorNodeType::Parallel},
    Keyword{"race", BehaviorNodeType::Race},         Keyword{"random", BehaviorNodeType::Random},
};
constexpr std::array kDecoratorKeywords{
    Keyword{"not", BehaviorNodeType::Not},
    Keyword{"mute", BehaviorNodeType::Mute},
    Keyword{"untilSuccess", BehaviorNodeType::UntilSuccess},
    Keyword{"untilFailure", BehaviorNodeType::UntilFailure},
    Keyword{"repeat", BehaviorNodeType::Repeat},
};

// Returns a pointer into the table, or null for an unknown name, which lets ParseNode try one
// table after the other.
template <std::size_t N>
const Keyword* FindKeyword(const std::array<Keyword, N>& keywords, std::string_view name) {
  for (const Keyword& keyword : keywords) {
    if (keyword.name == name) return &keyword;
  }
  return nullptr;
}

}  // namespace

// Fills in the script it is given by reference. Its methods report through Error and mostly carry
// on, so Errors() must be looked at before the script is used: after an error, nodes may be half
// filled.
class BehaviorScript::Parser final {
 public:
  // Far beyond any hand-written script; stops a script whose references multiply without end.
  static constexpr std::size_t kMaxNodes = 100000;

  explicit Parser(BehaviorScript& script) : script_(script) {}

  void ParseTrees(const Json& document) {
    const Json* trees = document.is_object() ? FindMember(document, "trees") : nullptr;
    if (trees == nullptr || !trees->is_object() || trees->empty()) {
      Error("", "the script needs an object \"trees\" with at least a tree \"Root\"");
      return;
    }
    // References are looked up after this loop, so a tree may name one that is defined later.
    for (const auto& [name, node] : trees->items()) treeRoots_[name] = ParseNode(node, name);
    const auto root = treeRoots_.find("Root");
    if (root == treeRoots_.end()) {
      Error("", "no tree named \"Root\"");
      return;
    }
    script_.root_ = root->second;
    // Resolving comes before numbering because the expansion adds copies of task nodes, and each
    // copy needs a slot of its own.
    ResolveTreeReferences();
    NumberTasks();
  }

  [[nodiscard]] const std::vector<std::string>& Errors() const { return errors_; }

 private:
  // Appends the node, then its children, and returns its index even after an error, so that the
  // parent can go on and collect further errors.
  std::size_t ParseNode(const Json& json, const std::string& path) {
    // Kept as an index, since parsing the children appends to nodes_ and may move its elements.
    const std::size_t index = script_.nodes_.size();
    script_.nodes_.emplace_back();
    script_.nodes_[index].path = path;
    if (!json.is_object()) {
      Error(path, "a node must be an object");
      return index;
    }
    const Json* found = nullptr;
    std::string keyword;
    for (const auto& [key, value] : json.items()) {
      // These members do not name a kind. Whether "args" and "count" fit the kind is checked
      // further down.
      if (key == "comment" || key == "args" || key == "count") continue;
      if (found != nullptr) {
        Error(path, fmt::format("one node kind per object, found \"{}\" and \"{}\"", keyword, key));
        return index;
      }
      found = &value;
      keyword = key;
    }
    if (found == nullptr) {
      Error(path, "a node needs a kind (\"task\", \"sequence\", ...)");
      return index;
    }
    // Paths grow with the nesting: the second child of a sequence at Root is "Root/sequence[1]",
    // and a task there becomes "Root/sequence[1]/task "Name"".
    const std::string label = path + "/" + keyword;
    if (keyword == "task" || keyword == "tree") {
      ParseNamed(index, keyword, *found, json, path);
    } else if (const Keyword* list = FindKeyword(kListKeywords, keyword)) {
      ParseList(index, list->type, *found, label);
    } else if (const Keyword* decorator = FindKeyword(kDecoratorKeywords, keyword)) {
      ParseDecorator(index, decorator->type, *found, json, label);
    } else if (keyword == "while") {
      ParseWhile(index, *found, label);
    } else {
      Error(path, fmt::format("unknown node kind \"{}\"", keyword));
    }
    if (keyword != "task" && FindMember(json, "args") != nullptr) Error(label, "only a task takes \"args\"");
    if (keyword != "repeat" && FindMember(json, "count") != nullptr) Error(label, "only repeat takes \"count\"");
    return index;
  }

  void ParseNamed(std::size_t index, const std::string& keyword, const Json& value, const Json& json,
                  const std::string& path) {
    // A reference will do here, as nothing is appended to nodes_ while a task or tree node is
    // read.
    BehaviorNode& node = script_.nodes_[index];
    node.type = keyword == "task" ? BehaviorNodeType::Task : BehaviorNodeType::Tree;
    if (!value.is_string() || value.get<std::string>().empty()) {
      Error(path, fmt::format("\"{}\" needs a name", keyword));
      return;
    }
    // After a bad name this stays empty, and ResolveTreeReferences skips such a node instead of
    // reporting it twice.
    node.task = value.get<std::string>();
    node.path = fmt::format("{}/{} \"{}\"", path, keyword, node.task);
    if (node.type != BehaviorNodeType::Task) return;
    const Json* args = FindMember(json, "args");
    if (args == nullptr) return;
    if (!args->is_array()) {
      Error(node.path, "\"args\" must be an array of numbers");
      return;
    }
    for (const Json& arg : *args) {
      if (!arg.is_number()) {
        Error(node.path, "\"args\" must be an array of numbers");
        return;
      }
      script_.nodes_[index].args.push_back(arg.get<float>());
    }
  }

  void ParseList(std::size_t index, BehaviorNodeType type, const Json& value, const std::string& label) {
    script_.nodes_[index].type = type;
    if (!value.is_array() || value.empty()) {
      Error(label, "needs an array of at least one node");
      return;
    }
    AddChildren(index, value, label);
  }

  void ParseDecorator(std::size_t index, BehaviorNodeType type, const Json& value, const Json& json,
                      const std::string& label) {
    script_.nodes_[index].type = type;
    if (type == BehaviorNodeType::Repeat) {
      if (const Json* count = FindMember(json, "count")) {
        // The integer test comes first, so 2.5 is refused rather than cut to 2. Without the member
        // the count keeps its default of -1, for ever.
        if (!count->is_number_integer() || count->get<int>() < 1) {
          Error(label, "\"count\" must be a whole number of at least 1");
        } else {
          script_.nodes_[index].count = count->get<int>();
        }
      }
    }
    // The single child is labelled like a list of one, as in "Root/not[0]".
    const std::size_t child = ParseNode(value, label + "[0]");
    script_.nodes_[index].children.push_back(child);
  }

  void ParseWhile(std::size_t index, const Json& value, const std::string& label) {
    script_.nodes_[index].type = BehaviorNodeType::While;
    if (!value.is_array() || value.size() != 2) {
      Error(label, "needs [condition, node]");
      return;
    }
    AddChildren(index, value, label);
  }

  void AddChildren(std::size_t index, const Json& array, const std::string& label) {
    for (std::size_t i = 0; i < array.size(); ++i) {
      // A statement of its own: inside push_back(ParseNode(...)) the parent's children would be
      // looked up first, and the reference would dangle once the list had grown.
      const std::size_t child = ParseNode(array[i], fmt::format("{}[{}]", label, i));
      script_.nodes_[index].children.push_back(child);
    }
  }

  // Points each reference at the root node of the tree it names, then checks the resulting graph
  // and expands it.
  void ResolveTreeReferences() {
    for (BehaviorNode& node : script_.nodes_) {
      if (node.type != BehaviorNodeType::Tree || node.task.empty()) continue;
      const auto target = treeRoots_.find(node.task);
      if (target == treeRoots_.end()) {
        Error(node.path, fmt::format("unknown tree \"{}\"", node.task));
      } else {
        node.children = {target->second};
      }
    }
    // An unresolved reference has no child, and the expansion takes the first child without
    // asking.
    if (!errors_.empty()) return;
    // Starts from each tree, not just from Root, because the expansion also covers trees that Root
    // does not reach.
    for (const auto& [name, root] : treeRoots_) {
      CheckCycles(root);
      if (!errors_.empty()) return;
    }
    ExpandTreeReferences();
  }

  // Every use of a named tree gets nodes of its own: running state is kept per node, and two uses
  // of one tree must not resume each other. By index, since copies append nodes that are expanded
  // in turn; the check above guarantees the expansion ends.
  void ExpandTreeReferences() {
    for (std::size_t i = 0; i < script_.nodes_.size(); ++i) {
      if (script_.nodes_[i].type != BehaviorNodeType::Tree) continue;
      // The child is still the definition here, as a reference is expanded once. Two uses of a
      // three-node tree add six nodes; the definition itself stays in the list.
      const std::size_t copy = CopySubtree(script_.nodes_[i].children.front());
      script_.nodes_[i].children = {copy};
      // Trees without a cycle can still explode: if each uses the next one twice, the copies
      // double at every level. The list is at most one subtree over the limit when this stops it.
      if (script_.nodes_.size() > kMaxNodes) {
        Error("", fmt::format("the trees expand to more than {} nodes", kMaxNodes));
        return;
      }
    }
  }

  // A copy of the subtree at index; tree references inside keep pointing at their definitions
  // until the expansion reaches them.
  std::size_t CopySubtree(std::size_t index) {
    BehaviorNode node = script_.nodes_[index];  // by value: the list grows below
    // The copy takes its place before its children are copied, so its index is known and stays
    // valid while the list grows.
    const std::size_t copy = script_.nodes_.size();
    script_.nodes_.emplace_back();
    if (node.type != BehaviorNodeType::Tree) {
      for (std::size_t& child : node.children) child = CopySubtree(child);
    }
    script_.nodes_[copy] = std::move(node);
    return copy;
  }

  // Slots follow node order, which BehaviorTree::Create relies on. Definitions that merely served
  // as a source for copies are numbered too, so their tasks must be bindable as well.
  void NumberTasks() {
    for (BehaviorNode& node : script_.nodes_) {
      if (node.type == BehaviorNodeType::Task) node.slot = script_.taskCount_++;
    }
  }

  // A tree that reaches itself would recurse for ever on the first tick.
  void CheckCycles(std::size_t index) {
    // Sized on the first call; the node count does not change during the check.
    if (onPath_.size() < script_.nodes_.size()) onPath_.resize(script_.nodes_.size(), false);
    if (onPath_[index]) {
      Error(script_.nodes_[index].path, "trees refer to each other in a cycle");
      return;
    }
    onPath_[index] = true;
    for (const std::size_t child : script_.nodes_[index].children) {
      CheckCycles(child);
      if (!errors_.empty()) break;
    }
    // Cleared on the way back up, so a tree reached through two separate branches is not taken for
    // a cycle.
    onPath_[index] = false;
  }

  // An empty path means the error concerns the script as a whole, and the message then has the
  // script name alone in front.
  void Error(const std::string& path, const std::string& text) {
    errors_.push_back(path.empty() ? fmt::format("{}: {}", script_.name_, text)
                                   : fmt::format("{}: {}: {}", script_.name_, path, text));
  }

  BehaviorScript& script_;
  // Tree name to the index of the first node of its definition.
  std::map<std::string, std::size_t, std::less<>> treeRoots_;
  std::vector<bool> onPath_;
  std::vector<std::string> errors_;
};

Result<std::shared_ptr<const BehaviorScript>> BehaviorScript::Parse(std::string_view text, std::string name) {
  using Loaded = Result<std::shared_ptr<const BehaviorScript>>;
  Result<Json> document = ParseJson(text);
  if (!document) return Loaded::Fail(fmt::format("{}: {}", name, document.Error()));
  auto script = std::make_shared<BehaviorScript>();
  // Set before parsing, as the parser puts the name into its error texts.
  script->name_ = std::move(name);
  Parser parser(*script);
  parser.ParseTrees(document.Value());
  if (!parser.Errors().empty()) return Loaded::Fail(fmt::format("{}", fmt::join(parser.Errors(), "\n")));
  return Loaded::Ok(std::move(script));
}

Result<std::shared_ptr<const BehaviorScript>> BehaviorScript::Load(std::string_view path) {
  using Loaded = Result<std::shared_ptr<const BehaviorScript>>;
  // Hundreds of units share a handful of scripts; each is parsed once while any tree uses it.
  static std::map<std::string, std::weak_ptr<const BehaviorScript>, std::less<>> cache;
  const auto cached = cache.find(path);
  if (cached != cache.end()) {
    // lock() gives null once nobody holds the script; it is then loaded anew and the stale entry
    // overwritten.
    if (auto script = cached->second.lock()) return Loaded::Ok(std::move(script));
  }
  Result<std::string> text = Resources::LoadText(path);
  if (!text) return Loaded::FailFrom(text);
  Loaded script = Parse(text.Value(), std::string(path));
  // A failure is not cached, so the next call tries again.
  if (script) cache[std::string(path)] = script.Value();
  return script;
}

}  // namespace stage
