#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace tavrin {

// Lets one instance of the editor run per user. The lock is a file in the user's runtime folder,
// created atomically, so of two launches at the same moment exactly one wins; a lock left by a
// process that died is taken over. Taken before any window exists and held until the process
// ends.
class SingleInstanceLock {
 public:
  enum class Outcome {
    acquired,        // this is the only instance
    alreadyRunning,  // another instance holds the lock: end at once
    unchecked,       // no application id: no check
  };

  // `applicationId` names the lock; an empty id skips the check. `folder` defaults to the runtime
  // folder (QStandardPaths::RuntimeLocation, else the temporary folder).
  explicit SingleInstanceLock(QString applicationId, QString folder = {});

  Outcome acquire();
  QString lockFilePath() const;

 private:
  QString applicationId_;
  QString folder_;
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace tavrin
