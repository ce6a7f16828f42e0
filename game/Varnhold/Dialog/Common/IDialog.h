// What the template service needs of a dialog: the class name its template is filed under.
#pragma once

#include <string>

namespace Varnhold::Dialog {

class IDialog {
 public:
  virtual ~IDialog() = default;
  [[nodiscard]] virtual std::string GetName() const = 0;
};

}  // namespace Varnhold::Dialog
