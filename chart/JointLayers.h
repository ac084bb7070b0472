#pragma once
// Which layers follow another layer's X or Y range. Entry L names the layer whose range layer L
// follows; L itself means that layer L is free. A layer that others follow is never itself
// joined, and a joined layer is followed by none: the setters refuse such joins with
// EVexaPlotraError and leave every entry unchanged.
#include <array>
#include <cstdint>

#include "base/Enums.h"
#include "base/VexaError.h"
#include "platform/Persistent.h"

namespace vexa {

class TCustomPlotra;

// Misuse of the chart that cannot be ignored.
class EVexaPlotraError : public EVexaError {
 public:
  using EVexaError::EVexaError;
};

class TJointLayers : public TPersistent {
 public:
  explicit TJointLayers(TCustomPlotra* chart = nullptr);
  TJointLayers(const TJointLayers&) = delete;
  TJointLayers& operator=(const TJointLayers&) = delete;
  ~TJointLayers() override { OnChange = nullptr; }
  const char* ClassName() const override { return "TJointLayers"; }

  // Copies the entries, the handler and the chart reference, without notifying.
  void Assign(const TPersistent* source) override;

  // The chart whose ranges a join adjusts at once (may be null: entries only).
  TCustomPlotra* Chart() const { return chart_; }
  void SetChart(TCustomPlotra* chart) { chart_ = chart; }

  // Layer 1 ... 16 (other indices read as 0 and are refused when set).
  int32_t XControlledBy(int32_t layer) const { return Entry(x_, layer); }
  int32_t YControlledBy(int32_t layer) const { return Entry(y_, layer); }
  // Joins `layer`'s X (Y) range to `controller`'s, or frees it when controller = layer; a join
  // copies the controller's range into the layer at once and notifies.
  void SetXControlledBy(int32_t layer, int32_t controller) { Join(x_, true, layer, controller); }
  void SetYControlledBy(int32_t layer, int32_t controller) { Join(y_, false, layer, controller); }

  TNotifyEvent OnChange;

 protected:
  void AssignTo(TPersistent& dest) const override;

 private:
  using TEntries = std::array<int32_t, kLayerCount>;
  static int32_t Entry(const TEntries& entries, int32_t layer);
  void Join(TEntries& entries, bool horizontal, int32_t layer, int32_t controller);
  static void CheckJoin(const TEntries& entries, int32_t layer, int32_t controller);

  TCustomPlotra* chart_;
  TEntries x_;
  TEntries y_;
};

}  // namespace vexa
