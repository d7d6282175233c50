#pragma once

namespace tavrin {

// Which queue of the engine operator a command waits in. Only a voice dictionary load is `low`;
// low commands are sent only while no normal command waits.
enum class MorvekIsolateQueuePriority { normal, low };

}  // namespace tavrin
